/*
 * Computes WCAG luminance and contrast: each channel is made linear, then weighted and summed, and
 * the contrast compares two such sums.
 */
#include "luminance.h"

#include <algorithm>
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

double contrastRatio(const QColor &a, const QColor &b)
{
    const double first = relativeLuminance(a);
    const double second = relativeLuminance(b);
    // The lighter colour goes on top, so the order of arguments is irrelevant. White on black is
    // 1.05 / 0.05 = 21.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

} // namespace velto
