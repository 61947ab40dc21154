#include "event_theme.h"

#include <algorithm>
#include <array>
#include <cmath>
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

struct Hsl {
    double hue;        // degrees
    double saturation; // 0..1
    double lightness;  // 0..1
};

Hsl toHsl(const QColor &color)
{
    const double r = color.red() / 255.0;
    const double g = color.green() / 255.0;
    const double b = color.blue() / 255.0;
    const double maxChannel = std::max({r, g, b});
    const double minChannel = std::min({r, g, b});
    const double delta = maxChannel - minChannel;
    const double lightness = (maxChannel + minChannel) / 2.0;

    double hue = 0.0;
    if (delta != 0.0) {
        if (maxChannel == r)
            hue = 60.0 * std::fmod((g - b) / delta, 6.0);
        else if (maxChannel == g)
            hue = 60.0 * ((b - r) / delta + 2.0);
        else
            hue = 60.0 * ((r - g) / delta + 4.0);
    }
    if (hue < 0.0)
        hue += 360.0;
    // Greys, black and white included, have no saturation; dividing would give 0/0.
    const double saturation =
        delta == 0.0 ? 0.0 : std::clamp(delta / (1.0 - std::abs(2.0 * lightness - 1.0)), 0.0, 1.0);
    return {hue, saturation, lightness};
}

QColor fromHsl(const Hsl &hsl, int alpha)
{
    const double chroma = (1.0 - std::abs(2.0 * hsl.lightness - 1.0)) * hsl.saturation;
    const double sector = hsl.hue / 60.0;
    const double secondary = chroma * (1.0 - std::abs(std::fmod(sector, 2.0) - 1.0));
    const double match = hsl.lightness - chroma / 2.0;

    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
    if (sector < 1.0) {
        r = chroma;
        g = secondary;
    } else if (sector < 2.0) {
        r = secondary;
        g = chroma;
    } else if (sector < 3.0) {
        g = chroma;
        b = secondary;
    } else if (sector < 4.0) {
        g = secondary;
        b = chroma;
    } else if (sector < 5.0) {
        r = secondary;
        b = chroma;
    } else {
        r = chroma;
        b = secondary;
    }
    const auto channel = [match](double value) {
        return std::clamp(static_cast<int>(std::lround((value + match) * 255.0)), 0, 255);
    };
    return QColor(channel(r), channel(g), channel(b), alpha);
}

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
        if (argb == themeColor)
            return QColor::fromRgba(darkColor);
    }
    Hsl hsl = toHsl(color);
    if (hsl.lightness >= 0.62)
        return color;
    hsl.lightness = std::clamp(hsl.lightness + 0.16, 0.0, 0.72);
    return fromHsl(hsl, color.alpha());
}

} // namespace velto
