/*
 * Composites in integers, dividing by the combined alpha because QColor's channels are not
 * premultiplied.
 */
#include "color_math.h"

namespace velto {

QColor alphaBlend(const QColor &over, const QColor &under)
{
    const int alpha = over.alpha();
    // Returning here also keeps outAlpha above zero for the division below.
    if (alpha == 0)
        return under;
    const int underAlpha = under.alpha() * (255 - alpha) / 255;
    const int outAlpha = alpha + underAlpha;
    const auto mix = [&](int top, int bottom) { return (top * alpha + bottom * underAlpha) / outAlpha; };
    return QColor(mix(over.red(), under.red()), mix(over.green(), under.green()), mix(over.blue(), under.blue()),
                  outAlpha);
}

} // namespace velto
