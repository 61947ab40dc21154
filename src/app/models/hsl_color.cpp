/*
 * Converts between a QColor and hue, saturation and lightness, leaving the hue arithmetic to the
 * shared helpers and doing only the lightness and saturation part here.
 */
#include "hsl_color.h"

#include "hue.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace velto {

HslColor HslColor::fromColor(const QColor &color)
{
    const QRgb argb = color.rgba();
    const double max = std::max({qRed(argb), qGreen(argb), qBlue(argb)}) / 255.0;
    const double min = std::min({qRed(argb), qGreen(argb), qBlue(argb)}) / 255.0;
    const double lightness = (max + min) / 2;
    // Greys, black and white included, have no saturation; dividing would give 0/0.
    const double saturation = max == min ? 0 : (max - min) / (1 - std::abs(2 * lightness - 1));
    return {.hue = hueOf(color),
            .saturation = qBound(0.0, saturation, 1.0),
            .lightness = lightness,
            .alpha = qAlpha(argb) / 255.0};
}

QColor HslColor::toColor() const
{
    // Undoes the division in fromColor. Saturation 1 at lightness 0.25 gives chroma 0.5 and a
    // weakest channel of 0.
    const double chroma = (1 - std::abs(2 * lightness - 1)) * saturation;
    return colorOfHue(hue, chroma, lightness - chroma / 2, alpha);
}

} // namespace velto
