/*
 * Turns a DPI into a scale factor and applies it to lengths, points and sizes.
 */
#include "window_metrics.h"

namespace velto::host {

double scaleForDpi(unsigned dpi)
{
    // The cast keeps the fraction: 144 DPI gives 1.5, where whole-number division would give 1.
    return dpi / static_cast<double>(kBaseDpi);
}

int scaled(int logical, double scale)
{
    return static_cast<int>(logical * scale);
}

Point scaled(Point logical, double scale)
{
    return {scaled(logical.x, scale), scaled(logical.y, scale)};
}

Size scaled(Size logical, double scale)
{
    return {scaled(logical.width, scale), scaled(logical.height, scale)};
}

} // namespace velto::host
