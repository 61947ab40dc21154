/*
 * Chooses the colour a theme is drawn with in light or dark mode. Light mode returns the colour
 * untouched; dark mode first looks for a hand-picked counterpart and only then computes a lighter
 * one.
 */
#include "event_theme.h"

#include "hsl_color.h"

#include <algorithm>
#include <array>
#include <utility>

namespace velto {

namespace {

// The four default themes have hand-picked dark counterparts.
constexpr std::array<std::pair<quint32, quint32>, 4> kDarkDefaults{{
    {0xFFC8623A, 0xFFE8794F},
    {0xFF3F7680, 0xFF5DA3AF},
    {0xFFB04F78, 0xFFD06A93},
    {0xFFB08A2E, 0xFFD2A840},
}};

} // namespace

QColor EventTheme::color() const
{
    return QColor::fromRgba(colorValue);
}

QColor EventTheme::colorFor(Brightness brightness) const
{
    return adaptEventColor(color(), brightness);
}

EventTheme EventTheme::copyWith(quint32 newColorValue, const QString &newName) const
{
    return EventTheme{id, newName, newColorValue, sortOrder};
}

QColor adaptEventColor(const QColor &color, Brightness brightness)
{
    if (brightness == Brightness::light)
        return color;
    const quint32 argb = color.rgba();
    for (const auto &[themeColor, darkColor] : kDarkDefaults) {
        // Compares all 32 bits, so a default colour with another alpha is lightened by the formula
        // instead.
        if (argb == themeColor)
            return QColor::fromRgba(darkColor);
    }
    HslColor hsl = HslColor::fromColor(color);
    if (hsl.lightness >= 0.62)
        return color;
    // A lightness of 0.50 becomes 0.66, while 0.60 would reach 0.76 and stops at 0.72.
    hsl.lightness = std::clamp(hsl.lightness + 0.16, 0.0, 0.72);
    return hsl.toColor();
}

} // namespace velto
