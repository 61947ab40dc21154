#pragma once

#include <QColor>

namespace velto {

// Colour maths in real numbers with the channels rounded once at the end. QColor's own HSL is
// kept in 16-bit steps and gives greys a hue of -1, which would drift over repeated steps.

// A colour as hue (degrees, 0 to 360), saturation and lightness (0 to 1) and alpha (0 to 1).
struct Hsl {
    double hue = 0;
    double saturation = 0;
    double lightness = 0;
    double alpha = 1;

    [[nodiscard]] static Hsl fromColor(const QColor &color);
    [[nodiscard]] QColor toColor() const;
};

// `over` composited onto `under` (source over), in whole channel steps.
[[nodiscard]] QColor alphaBlend(const QColor &over, const QColor &under);

} // namespace velto
