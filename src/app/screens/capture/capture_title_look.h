#pragma once

#include "theme/text_look.h"

namespace velto {

// Every heading of the capture tab, at the size its place gives it.
[[nodiscard]] constexpr TextLook captureTitleLook(double size)
{
    return {&AppTextTheme::titleLarge, &AppColorScheme::onSurface, size, QFont::Bold};
}

} // namespace velto
