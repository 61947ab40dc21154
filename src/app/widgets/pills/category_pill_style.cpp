/*
 * Chooses the four colours of a category pill from the theme, the theme colour and the selection.
 * The cases are tried in order: unselected, selected without a colour, dark, then light, where a
 * pair chosen by hand wins over derived colours. Derived looks lay a translucent tint over the
 * card colour, then shift the label's lightness until its contrast with that tint suffices or a
 * lightness limit is reached. Two finished styles can be mixed for animation.
 */
#include "category_pill_style.h"

#include "models/hsl_color.h"
#include "models/luminance.h"
#include "widgets/motion/lerp.h"
#include "widgets/paint/color_math.h"

#include <array>
#include <utility>

namespace velto {

namespace {

// The colours of the four default colour themes and the pairs chosen for them by hand.
struct FixedPair {
    QRgb color;
    QRgb background;
    QRgb foreground;
};

constexpr std::array<FixedPair, 4> kLightPairs{{
    {0xFFC8623A, 0xFFF7E6DA, 0xFF9A4425},
    {0xFF3F7680, 0xFFE3EDEF, 0xFF2C5A62},
    {0xFFB04F78, 0xFFF5E3EB, 0xFF86385A},
    {0xFFB08A2E, 0xFFF4EBD6, 0xFF6E5418},
}};

constexpr double kTint = 0.17;
constexpr double kDarkTint = 0.3;
constexpr double kLightTarget = 5.5;
constexpr double kDarkTarget = 4.5;
constexpr double kDarkestLightness = 0.06;
constexpr double kLightestLightness = 0.96;

// The dark look lightens the theme colour itself until the label reads on its tint.
QColor lightenedForeground(const QColor &color, const QColor &background)
{
    HslColor hsl = HslColor::fromColor(color);
    QColor foreground = color;
    // A colour that already reads is returned unchanged. The lightness limit ends the loop even
    // when the contrast is still short: from 0.50, at most 16 steps of 0.03 are taken.
    while (contrastRatio(foreground, background) < kDarkTarget && hsl.lightness < kLightestLightness) {
        hsl.lightness = qBound(0.0, hsl.lightness + 0.03, 1.0);
        foreground = hsl.toColor();
    }
    return foreground;
}

} // namespace

QColor CategoryPillStyle::deriveBackground(const QColor &color, const QColor &base)
{
    return alphaBlend(withOpacity(color, kTint), base);
}

QColor CategoryPillStyle::deriveForeground(const QColor &color, const QColor &background)
{
    HslColor hsl = HslColor::fromColor(color);
    hsl.saturation = qBound(0.0, hsl.saturation * 1.1, 1.0);
    // A lightness of 0.50 starts the search at 0.37.
    hsl.lightness *= 0.74;
    hsl.alpha = 1;
    for (;;) {
        const QColor candidate = hsl.toColor();
        // Tested before each step, so there is a colour to return even when the contrast is out of
        // reach. Steps are taken only above 0.06, which keeps the lowered lightness above 0.04.
        if (contrastRatio(candidate, background) >= kLightTarget || hsl.lightness <= kDarkestLightness)
            return candidate;
        hsl.lightness -= 0.02;
    }
}

CategoryPillStyle CategoryPillStyle::resolve(const AppTheme &theme, const std::optional<QColor> &color, bool isAll,
                                             bool selected)
{
    const VeltoColors &colors = theme.velto;
    if (!selected) {
        return {.background = colors.panelFill,
                .border = Qt::transparent,
                .foreground = colors.inkSoft,
                .countColor = colors.inkMuted};
    }
    const bool dark = theme.colorScheme.brightness == Brightness::dark;
    const QColor onSurface = theme.colorScheme.onSurface;
    if (isAll || !color) {
        return {.background = onSurface,
                .border = onSurface,
                .foreground = dark ? theme.scaffoldBackground : QColor(Qt::white),
                .countColor = colors.outlineStrong};
    }
    if (dark) {
        // The label is fitted to this blended colour, not to the bare card, so the background has
        // to be worked out first.
        const QColor background = alphaBlend(withOpacity(*color, kDarkTint), theme.cardColor);
        const QColor foreground = lightenedForeground(*color, background);
        return {.background = background,
                .border = *color,
                .foreground = foreground,
                .countColor = withOpacity(foreground, 0.75)};
    }
    QColor background;
    QColor foreground;
    // The whole value is compared, alpha included, so even a slightly different shade takes the
    // derived colours below.
    const auto fixed = std::find_if(kLightPairs.begin(), kLightPairs.end(),
                                    [&](const FixedPair &pair) { return pair.color == color->rgba(); });
    if (fixed != kLightPairs.end()) {
        background = QColor::fromRgba(fixed->background);
        foreground = QColor::fromRgba(fixed->foreground);
    } else {
        background = deriveBackground(*color, theme.cardColor);
        foreground = deriveForeground(*color, background);
    }
    return {.background = background,
            .border = *color,
            .foreground = foreground,
            .countColor = withOpacity(foreground, 0.7)};
}

CategoryPillStyle lerp(const CategoryPillStyle &from, const CategoryPillStyle &to, double t)
{
    // Contrast is settled for the two end styles; the colours between them are mixed one by one
    // without another check.
    return {.background = lerp(from.background, to.background, t),
            .border = lerp(from.border, to.border, t),
            .foreground = lerp(from.foreground, to.foreground, t),
            .countColor = lerp(from.countColor, to.countColor, t)};
}

} // namespace velto
