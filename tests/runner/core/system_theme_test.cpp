/*
 * Checks that darkFromThemeValue takes 0 as dark and the other numbers tried as not dark, and
 * passes a missing value on as missing instead of choosing a theme.
 */
#include "system_theme.h"

#include <gtest/gtest.h>

namespace {

using velto::host::darkFromThemeValue;

TEST(SystemTheme, DarkOnlyForZeroAndNothingWithoutAValue)
{
    const struct {
        std::optional<std::uint32_t> value;
        std::optional<bool> dark;
    } cases[] = {{0u, true}, {1u, false}, {2u, false}, {0xFFFFFFFFu, false}, {std::nullopt, std::nullopt}};
    for (const auto &c : cases)
        EXPECT_EQ(darkFromThemeValue(c.value), c.dark) << (c.value ? std::to_string(*c.value) : "missing");
}

} // namespace
