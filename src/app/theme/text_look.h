#pragma once

#include "app_text_theme.h"
#include "theme_color.h"

#include <optional>

namespace velto {

struct AppTheme;

// How a text looks under a theme: one of the theme's text styles, at another size or weight where
// a Part says so, in a colour of the theme.
struct TextLook {
    AppTextStyle AppTextTheme::*style;
    ThemeColor color;
    std::optional<double> size;
    std::optional<QFont::Weight> weight;

    [[nodiscard]] AppTextStyle styleIn(const AppTheme &theme) const;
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
// The title in the middle of a sheet's header.
inline constexpr TextLook sheetTitle{&AppTextTheme::titleLarge, &AppColorScheme::onSurface, 20, QFont::Bold};
// The same in the plain text of the chosen font, as the pill header has it.
inline constexpr TextLook pillSheetTitle{&AppTextTheme::bodyMedium, &AppColorScheme::onSurface, 20, QFont::Bold};

} // namespace textLooks

} // namespace velto
