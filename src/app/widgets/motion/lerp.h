#pragma once

#include <QColor>
#include <QRectF>

namespace velto {

// Blends for the values that controls animate: t = 0 gives `from`, 1 gives `to`.
[[nodiscard]] inline double lerp(double from, double to, double t)
{
    return from + (to - from) * t;
}

// Channel by channel in straight (not premultiplied) colour, rounded once at the end.
[[nodiscard]] QColor lerp(const QColor &from, const QColor &to, double t);

[[nodiscard]] QRectF lerp(const QRectF &from, const QRectF &to, double t);

} // namespace velto
