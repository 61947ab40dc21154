#pragma once

#include <QColor>

namespace velto {

// A colour as hue (degrees, 0 to 360), saturation and lightness (0 to 1) and alpha (0 to 1), kept
// in doubles so that steps of lightness do not drift.
struct HslColor {
    double hue = 0;
    double saturation = 0;
    double lightness = 0;
    double alpha = 1;

    // Greys (and black and white) get hue 0 and saturation 0.
    [[nodiscard]] static HslColor fromColor(const QColor &color);
    [[nodiscard]] QColor toColor() const;
};

} // namespace velto
