#pragma once

class QPainterPath;
class QWidget;

namespace velto {

// Marks `surface` as a rounded box (a card, a dialog) that controls stand in: their hover, press
// and focus looks keep within its corners instead of squaring them off.
void setRoundedSurface(QWidget *surface, double radius);

// `shape`, in `control`'s pixels, cut to the rounded boxes the control stands in.
[[nodiscard]] QPainterPath withinRoundedSurfaces(const QWidget &control, const QPainterPath &shape);

} // namespace velto
