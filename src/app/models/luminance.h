#pragma once

#include <QColor>

namespace velto {

// The relative luminance of WCAG 2, 0 for black to 1 for white; alpha is not looked at.
[[nodiscard]] double relativeLuminance(const QColor &color);

// The WCAG contrast ratio of two colours, 1 to 21, in either order; alpha is not looked at.
[[nodiscard]] double contrastRatio(const QColor &a, const QColor &b);

} // namespace velto
