#pragma once

#include <cstdint>
#include <optional>

namespace velto::host {

// Whether the title bar is dark for the user's "AppsUseLightTheme" setting: dark for 0, light for
// any other value, and none (leave the title bar as it is) when the value could not be read.
[[nodiscard]] constexpr std::optional<bool> darkFromThemeValue(std::optional<std::uint32_t> appsUseLightTheme)
{
    if (!appsUseLightTheme)
        return std::nullopt;
    return *appsUseLightTheme == 0;
}

} // namespace velto::host
