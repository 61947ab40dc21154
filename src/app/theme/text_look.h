#pragma once

#include "app_text_theme.h"
#include "theme_color.h"

namespace velto {

struct AppTheme;

// How a text looks under a theme: one of the theme's text styles in a colour of the theme.
struct TextLook {
    AppTextStyle AppTextTheme::*style;
    ThemeColor color;

    [[nodiscard]] AppTextStyle styleIn(const AppTheme &theme) const { return theme.textTheme.*style; }
    [[nodiscard]] QColor colorIn(const AppTheme &theme) const { return color.resolve(theme); }

    friend constexpr bool operator==(const TextLook &, const TextLook &) = default;
};

// The looks that more than one screen uses, by what the text is.
namespace textLooks {

// The title in a page's top bar.
inline constexpr TextLook pageTitle{&AppTextTheme::titleLarge, &AppBarStyle::foreground};
// The program's name beside its logo.
inline constexpr TextLook brandName{&AppTextTheme::headlineSmall, &AppColorScheme::onSurface};
// The heading of a notice in the middle of an empty page.
inline constexpr TextLook noticeHeading{&AppTextTheme::titleMedium, &AppColorScheme::onSurface};
// The sentences under it.
inline constexpr TextLook noticeMessage{&AppTextTheme::bodyMedium, {&AppColorScheme::onSurface, 0.7}};

} // namespace textLooks

} // namespace velto
