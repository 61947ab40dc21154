#pragma once

#include <functional>

class QPainter;
class QRectF;

namespace velto {

// Runs `paint` once for each band of a few pixel rows across `area`, clipped to that band. Qt gives
// a fill of more than about a hundred spans to its paint threads, starting them the first time; an
// antialiased box a few rows at a time stays below that, with the same pixels. `cornerHeight` is how
// far from the top and the bottom of `area` the box's corners bend (radius and border): the bands
// there are the thinnest, and those between them, over straight sides only, are taller. On a device
// whose pixel ratio is not whole, bands would not meet on pixel rows, so it paints once, unclipped.
void paintInStrips(QPainter &painter, const QRectF &area, double cornerHeight, const std::function<void()> &paint);

} // namespace velto
