#pragma once

#include <QColor>

namespace velto {

// The relative luminance of WCAG 2, 0 for black to 1 for white; alpha is not looked at.
[[nodiscard]] double relativeLuminance(const QColor &color);

} // namespace velto
