#pragma once

#include <QPainterPath>

class QColor;
class QPainter;
class QRect;

namespace velto {

// A box with round corners inside `rect`, inset by half a pixel so that a 1 px border drawn on
// it stays sharp.
[[nodiscard]] QPainterPath outlinedBoxPath(const QRect &rect, double radius);

// Fills that box and draws its 1 px border, antialiased; gives the box, for what is painted over it.
QPainterPath paintOutlinedBox(QPainter &painter, const QRect &rect, double radius, const QColor &fill,
                              const QColor &border);

} // namespace velto
