#include "hsv_color.h"

#include <algorithm>
#include <cmath>

namespace velto {

namespace {

[[nodiscard]] int channel(double fraction)
{
    return static_cast<int>(std::lround(fraction * 255.0));
}

// A modulo that stays positive for negative left sides, as a hue needs.
[[nodiscard]] double floorMod(double a, double b)
{
    return a - b * std::floor(a / b);
}

} // namespace

HsvColor HsvColor::fromColor(const QColor &color)
{
    const QRgb argb = color.rgba();
    const double red = qRed(argb) / 255.0;
    const double green = qGreen(argb) / 255.0;
    const double blue = qBlue(argb) / 255.0;
    const double max = std::max({red, green, blue});
    const double min = std::min({red, green, blue});
    const double delta = max - min;
    double hue = 0;
    if (delta > 0) {
        if (max == red)
            hue = 60 * floorMod((green - blue) / delta, 6);
        else if (max == green)
            hue = 60 * ((blue - red) / delta + 2);
        else
            hue = 60 * ((red - green) / delta + 4);
    }
    return {qAlpha(argb) / 255.0, hue, max == 0 ? 0.0 : delta / max, max};
}

QColor HsvColor::toColor() const
{
    const double chroma = saturation * value;
    const double secondary = chroma * (1.0 - std::abs(floorMod(hue / 60.0, 2.0) - 1.0));
    const double match = value - chroma;
    double red = 0;
    double green = 0;
    double blue = 0;
    if (hue < 60) {
        red = chroma;
        green = secondary;
    } else if (hue < 120) {
        red = secondary;
        green = chroma;
    } else if (hue < 180) {
        green = chroma;
        blue = secondary;
    } else if (hue < 240) {
        green = secondary;
        blue = chroma;
    } else if (hue < 300) {
        red = secondary;
        blue = chroma;
    } else {
        red = chroma;
        blue = secondary;
    }
    return QColor::fromRgb(channel(red + match), channel(green + match), channel(blue + match), channel(alpha));
}

} // namespace velto
