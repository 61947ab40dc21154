#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace velto {

// A shadow as the look states it: colour, offset and blur radius.
struct SoftShadow {
    QColor color;
    QPointF offset;
    double blurRadius = 0;
};

// Paints the blurred shadow of the rounded rectangle `shape` (corner radius `radius`; half the
// side makes a disc) below where the shape is then drawn. The blurred picture is made once per
// size, radius, shadow and pixel ratio and kept.
void paintSoftShadow(QPainter &painter, const QRectF &shape, double radius, const SoftShadow &shadow);

// How far a shadow reaches beyond its shape on any side: room a widget keeps around it.
[[nodiscard]] double shadowReach(const SoftShadow &shadow);

} // namespace velto
