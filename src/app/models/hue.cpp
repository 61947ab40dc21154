/*
 * Holds the hue arithmetic both colour models build on: one function reads the hue from a colour's
 * channels, the other rebuilds a colour from hue, chroma and weakest channel. Both work in sixths
 * of the circle, 60 degrees each.
 */
#include "hue.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace velto {

namespace {

[[nodiscard]] int channel(double fraction)
{
    // The bound catches sums that leave 0 to 1, which QColor would reject as a channel.
    return qBound(0, qRound(fraction * 255), 255);
}

// A modulo that stays positive for negative left sides, as a hue needs.
[[nodiscard]] double floorMod(double a, double b)
{
    return a - b * std::floor(a / b);
}

} // namespace

double hueOf(const QColor &color)
{
    const QRgb argb = color.rgba();
    const double red = qRed(argb) / 255.0;
    const double green = qGreen(argb) / 255.0;
    const double blue = qBlue(argb) / 255.0;
    const double max = std::max({red, green, blue});
    const double delta = max - std::min({red, green, blue});
    if (delta == 0)
        return 0;
    // Between red and magenta the quotient is negative and has to wrap: (255, 0, 128) gives about
    // -0.5, then 5.5, so about 330 degrees.
    if (max == red)
        return 60 * floorMod((green - blue) / delta, 6);
    if (max == green)
        return 60 * ((blue - red) / delta + 2);
    return 60 * ((red - green) / delta + 4);
}

QColor colorOfHue(double hue, double chroma, double floor, double alpha)
{
    const double sector = floorMod(hue, 360) / 60;
    // The middle channel rises and falls across each pair of sectors. Hue 90 is sector 1.5, which
    // gives half the chroma: red half, green full.
    const double second = chroma * (1 - std::abs(floorMod(sector, 2) - 1));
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
    return QColor(channel(red + floor), channel(green + floor), channel(blue + floor), channel(alpha));
}

} // namespace velto
