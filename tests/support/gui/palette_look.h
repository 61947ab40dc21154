#pragma once

#include "models/velto_theme_choice.h"
#include "theme/app_theme.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

namespace velto::test {

// A palette in one brightness, for tests that go through every look the user can choose.
struct PaletteLook {
    VeltoThemeChoice choice;
    bool dark = false;

    [[nodiscard]] AppTheme theme() const
    {
        return dark ? AppTheme::dark(choice, AppFont::pretendard) : AppTheme::light(choice, AppFont::pretendard);
    }
    // "morningLight", as a test's name ends.
    [[nodiscard]] std::string name() const { return choice.name().toStdString() + (dark ? "Dark" : "Light"); }
};

inline void PrintTo(const PaletteLook &look, std::ostream *out)
{
    *out << look.name();
}

// The three palettes, light and dark.
inline constexpr std::array<PaletteLook, 6> kPaletteLooks{
    PaletteLook{VeltoThemeChoice::morning, false}, PaletteLook{VeltoThemeChoice::morning, true},
    PaletteLook{VeltoThemeChoice::dusk, false},    PaletteLook{VeltoThemeChoice::dusk, true},
    PaletteLook{VeltoThemeChoice::forest, false},  PaletteLook{VeltoThemeChoice::forest, true}};

// The six looks as the parameters of a parameterised test, each named by its look.
[[nodiscard]] inline auto everyPaletteLook()
{
    return ::testing::ValuesIn(kPaletteLooks);
}

[[nodiscard]] inline std::string paletteLookName(const ::testing::TestParamInfo<PaletteLook> &shown)
{
    return shown.param.name();
}

} // namespace velto::test
