/*
 * Builds a theme's text styles in two passes, each a loop over a table of member pointers. The
 * first fills in size, line height, weight and colour and leaves the family empty. The second
 * copies a base theme and lays a font's family, weights, figure wish and heading scale over it,
 * keeping the base's colours and line-height ratios. A style left out of the second table would
 * keep its base values without any error.
 */
#include "app_text_theme.h"

namespace velto {

namespace {

struct ScaleStep {
    AppTextStyle AppTextTheme::*style;
    double size;
    double lineHeight; // in pixels
    QFont::Weight weight;
};

// The array length is fixed, so a dropped row still compiles and leaves a null member pointer for
// the loop to dereference.
constexpr std::array<ScaleStep, 15> kTypeScale{{
    {&AppTextTheme::displayLarge, 57, 64, QFont::Normal},
    {&AppTextTheme::displayMedium, 45, 52, QFont::Normal},
    {&AppTextTheme::displaySmall, 36, 44, QFont::Normal},
    {&AppTextTheme::headlineLarge, 32, 40, QFont::Normal},
    {&AppTextTheme::headlineMedium, 28, 36, QFont::Normal},
    {&AppTextTheme::headlineSmall, 24, 32, QFont::Normal},
    {&AppTextTheme::titleLarge, 22, 28, QFont::Normal},
    {&AppTextTheme::titleMedium, 16, 24, QFont::Medium},
    {&AppTextTheme::titleSmall, 14, 20, QFont::Medium},
    {&AppTextTheme::bodyLarge, 16, 24, QFont::Normal},
    {&AppTextTheme::bodyMedium, 14, 20, QFont::Normal},
    {&AppTextTheme::bodySmall, 12, 16, QFont::Normal},
    {&AppTextTheme::labelLarge, 14, 20, QFont::Medium},
    {&AppTextTheme::labelMedium, 12, 16, QFont::Medium},
    {&AppTextTheme::labelSmall, 11, 16, QFont::Medium},
}};

// The weight each style asks of the font, and whether it is a large heading.
struct FontStep {
    AppTextStyle AppTextTheme::*style;
    int weight;
    bool headline;
};

// These weights replace those of kTypeScale: titleLarge, Normal there, asks for 700 here.
constexpr std::array<FontStep, 15> kFontSteps{{
    {&AppTextTheme::displayLarge, 700, true},
    {&AppTextTheme::displayMedium, 700, true},
    {&AppTextTheme::displaySmall, 700, true},
    {&AppTextTheme::headlineLarge, 700, true},
    {&AppTextTheme::headlineMedium, 700, true},
    {&AppTextTheme::headlineSmall, 700, true},
    {&AppTextTheme::titleLarge, 700, true},
    {&AppTextTheme::titleMedium, 600, false},
    {&AppTextTheme::titleSmall, 600, false},
    {&AppTextTheme::labelLarge, 600, false},
    {&AppTextTheme::labelMedium, 500, false},
    {&AppTextTheme::labelSmall, 500, false},
    {&AppTextTheme::bodyLarge, 400, false},
    {&AppTextTheme::bodyMedium, 400, false},
    {&AppTextTheme::bodySmall, 400, false},
}};

} // namespace

AppTextTheme defaultTextTheme(Brightness brightness)
{
    // fromRgba keeps the alpha byte: 0xDD is 221 of 255, black at about 87%.
    const QColor color = brightness == Brightness::light ? QColor::fromRgba(0xDD000000) : QColor(Qt::white);
    AppTextTheme theme;
    for (const ScaleStep &step : kTypeScale) {
        // The height becomes a ratio: 40 / 32 gives headlineLarge 1.25.
        theme.*step.style = AppTextStyle{
            .size = step.size, .weight = step.weight, .height = step.lineHeight / step.size, .color = color};
    }
    return theme;
}

AppTextTheme buildAppTextTheme(AppFont font, const AppTextTheme &base)
{
    const AppFontSpec &spec = font.spec();
    AppTextTheme theme = base;
    for (const FontStep &step : kFontSteps) {
        AppTextStyle &style = theme.*step.style;
        style.family = spec.family;
        style.tabularFigures = spec.tabularFigures;
        style.weight = spec.weightFor(step.weight);
        if (step.headline && style.size)
            *style.size *= spec.headlineScale;
    }
    return theme;
}

} // namespace velto
