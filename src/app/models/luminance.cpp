#include "luminance.h"

#include <cmath>

namespace velto {

namespace {

// One sRGB channel as linear light, as WCAG defines it.
double linearChannel(int channel)
{
    const double value = channel / 255.0;
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

} // namespace

double relativeLuminance(const QColor &color)
{
    return 0.2126 * linearChannel(color.red()) + 0.7152 * linearChannel(color.green()) +
           0.0722 * linearChannel(color.blue());
}

} // namespace velto
