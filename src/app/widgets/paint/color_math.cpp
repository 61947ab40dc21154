#include "color_math.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace velto {

namespace {

int toChannel(double value)
{
    return qBound(0, qRound(value * 255), 255);
}

} // namespace

Hsl Hsl::fromColor(const QColor &color)
{
    const QRgb rgba = color.rgba();
    const double red = qRed(rgba) / 255.0;
    const double green = qGreen(rgba) / 255.0;
    const double blue = qBlue(rgba) / 255.0;
    const double max = std::max({red, green, blue});
    const double min = std::min({red, green, blue});
    const double delta = max - min;
    double hue = 0;
    if (delta > 0) {
        if (max == red)
            hue = 60 * std::fmod((green - blue) / delta, 6);
        else if (max == green)
            hue = 60 * ((blue - red) / delta + 2);
        else
            hue = 60 * ((red - green) / delta + 4);
    }
    if (hue < 0)
        hue += 360;
    const double lightness = (max + min) / 2;
    const double saturation = lightness == 0 || lightness == 1 ? 0 : delta / (1 - std::abs(2 * lightness - 1));
    return {
        .hue = hue, .saturation = qBound(0.0, saturation, 1.0), .lightness = lightness, .alpha = qAlpha(rgba) / 255.0};
}

QColor Hsl::toColor() const
{
    const double chroma = (1 - std::abs(2 * lightness - 1)) * saturation;
    const double sector = hue / 60;
    const double second = chroma * (1 - std::abs(std::fmod(sector, 2) - 1));
    double red = 0;
    double green = 0;
    double blue = 0;
    if (sector < 1) {
        red = chroma;
        green = second;
    } else if (sector < 2) {
        red = second;
        green = chroma;
    } else if (sector < 3) {
        green = chroma;
        blue = second;
    } else if (sector < 4) {
        green = second;
        blue = chroma;
    } else if (sector < 5) {
        red = second;
        blue = chroma;
    } else {
        red = chroma;
        blue = second;
    }
    const double match = lightness - chroma / 2;
    return QColor(toChannel(red + match), toChannel(green + match), toChannel(blue + match), toChannel(alpha));
}

QColor alphaBlend(const QColor &over, const QColor &under)
{
    const int alpha = over.alpha();
    if (alpha == 0)
        return under;
    const int underAlpha = under.alpha() * (255 - alpha) / 255;
    const int outAlpha = alpha + underAlpha;
    const auto mix = [&](int top, int bottom) { return (top * alpha + bottom * underAlpha) / outAlpha; };
    return QColor(mix(over.red(), under.red()), mix(over.green(), under.green()), mix(over.blue(), under.blue()),
                  outAlpha);
}

} // namespace velto
