#pragma once

#include <QPainterPath>
#include <QRectF>

namespace velto {

// The radii of a rectangle's four corners.
struct CornerRadii {
    double topLeft = 0;
    double topRight = 0;
    double bottomRight = 0;
    double bottomLeft = 0;

    friend bool operator==(const CornerRadii &, const CornerRadii &) = default;
};

// A rectangle with a radius of its own at each corner.
[[nodiscard]] QPainterPath roundedRectPath(const QRectF &rect, const CornerRadii &radii);

} // namespace velto
