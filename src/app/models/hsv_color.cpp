/*
 * Converts between a QColor and hue, saturation and value; the hue arithmetic is shared with the
 * HSL model.
 */
#include "hsv_color.h"

#include "hue.h"

#include <algorithm>

namespace velto {

HsvColor HsvColor::fromColor(const QColor &color)
{
    const QRgb argb = color.rgba();
    const double max = std::max({qRed(argb), qGreen(argb), qBlue(argb)}) / 255.0;
    const double min = std::min({qRed(argb), qGreen(argb), qBlue(argb)}) / 255.0;
    // Black has a strongest channel of 0, so its saturation is set rather than divided.
    return {qAlpha(argb) / 255.0, hueOf(color), max == 0 ? 0.0 : (max - min) / max, max};
}

QColor HsvColor::toColor() const
{
    const double chroma = saturation * value;
    return colorOfHue(hue, chroma, value - chroma, alpha);
}

} // namespace velto
