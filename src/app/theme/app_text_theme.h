#pragma once

#include "app_text_style.h"
#include "models/app_font.h"
#include "models/event_theme.h"

#include <array>

namespace velto {

// The fifteen named text styles of a theme.
struct AppTextTheme {
    AppTextStyle displayLarge;
    AppTextStyle displayMedium;
    AppTextStyle displaySmall;
    AppTextStyle headlineLarge;
    AppTextStyle headlineMedium;
    AppTextStyle headlineSmall;
    AppTextStyle titleLarge;
    AppTextStyle titleMedium;
    AppTextStyle titleSmall;
    AppTextStyle bodyLarge;
    AppTextStyle bodyMedium;
    AppTextStyle bodySmall;
    AppTextStyle labelLarge;
    AppTextStyle labelMedium;
    AppTextStyle labelSmall;
};

inline constexpr std::array<AppTextStyle AppTextTheme::*, 15> kAppTextStyles{
    &AppTextTheme::displayLarge,  &AppTextTheme::displayMedium,  &AppTextTheme::displaySmall,
    &AppTextTheme::headlineLarge, &AppTextTheme::headlineMedium, &AppTextTheme::headlineSmall,
    &AppTextTheme::titleLarge,    &AppTextTheme::titleMedium,    &AppTextTheme::titleSmall,
    &AppTextTheme::bodyLarge,     &AppTextTheme::bodyMedium,     &AppTextTheme::bodySmall,
    &AppTextTheme::labelLarge,    &AppTextTheme::labelMedium,    &AppTextTheme::labelSmall,
};

// The standard type scale (sizes, line heights and weights of the 2021 Material scale) in the
// brightness's default text colour, without a family.
[[nodiscard]] AppTextTheme defaultTextTheme(Brightness brightness);

// The base theme in the font: every style gets the font's family and its tabular-figures wish and a
// weight the font has; display, headline and large title sizes grow by the font's headline scale.
[[nodiscard]] AppTextTheme buildAppTextTheme(AppFont font, const AppTextTheme &base);

} // namespace velto
