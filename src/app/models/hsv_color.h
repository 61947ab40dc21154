#pragma once

#include <QColor>

namespace velto {

// A colour as hue (0 to 360), saturation and value (0 to 1) with its alpha (0 to 1), kept in
// doubles, so that the colour wheel keeps its hue on the way through white or black.
struct HsvColor {
    double alpha = 1;
    double hue = 0;
    double saturation = 0;
    double value = 0;

    // Greys (and black) get hue 0.
    [[nodiscard]] static HsvColor fromColor(const QColor &color);
    [[nodiscard]] QColor toColor() const;

    [[nodiscard]] HsvColor withHue(double next) const { return {alpha, next, saturation, value}; }
    [[nodiscard]] HsvColor withSaturationValue(double s, double v) const { return {alpha, hue, s, v}; }

    friend bool operator==(const HsvColor &, const HsvColor &) = default;
};

} // namespace velto
