#pragma once

#include "theme/elevation.h"

#include <QRectF>

class QPainter;

namespace velto {

// Paints the blurred shadow of the rounded rectangle `shape` (corner radius `radius`; half the
// side makes a disc) below where the shape is then drawn. The blurred picture is made once per
// size, radius, shadow and pixel ratio and kept.
void paintSoftShadow(QPainter &painter, const QRectF &shape, double radius, const SoftShadow &shadow);

// How far a shadow reaches beyond its shape on any side: room a widget keeps around it.
[[nodiscard]] double shadowReach(const SoftShadow &shadow);

} // namespace velto
