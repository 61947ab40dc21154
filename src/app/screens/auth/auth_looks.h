#pragma once

#include "theme/text_look.h"

// The looks the signed-out pages share.
namespace velto::authLooks {

// "다시 만나서\n반가워요" and the other page headings.
inline constexpr TextLook heading{&AppTextTheme::headlineMedium, &AppColorScheme::onSurface, 28, QFont::Bold};
// Sentences under a heading.
inline constexpr TextLook body{&AppTextTheme::bodyLarge, &VeltoColors::inkSoft};
// A failure told on the page, and good news.
inline constexpr TextLook error{&AppTextTheme::bodySmall, &VeltoColors::accent};
inline constexpr TextLook info{&AppTextTheme::bodySmall, &VeltoColors::positive};
// The footer's sentence and the link that ends it.
inline constexpr TextLook footer{&AppTextTheme::bodyMedium, &VeltoColors::inkSoft};
inline constexpr TextLook strongLink{&AppTextTheme::labelLarge, &VeltoColors::accent, {}, QFont::ExtraBold};

} // namespace velto::authLooks
