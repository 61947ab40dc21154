#include "models/event_theme.h"
#include "support/test_values.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

TEST(AdaptEventColor, DarkModeLiftsDarkColours)
{
    struct Case {
        const char *name;
        QColor color;
        QColor expected;
    };
    const Case cases[] = {
        {"default orange", QColor::fromRgba(0xFFC8623A), QColor::fromRgba(0xFFE8794F)},
        {"default teal", QColor::fromRgba(0xFF3F7680), QColor::fromRgba(0xFF5DA3AF)},
        {"default pink", QColor::fromRgba(0xFFB04F78), QColor::fromRgba(0xFFD06A93)},
        {"default gold", QColor::fromRgba(0xFFB08A2E), QColor::fromRgba(0xFFD2A840)},
        {"black", QColor(0, 0, 0), QColor(41, 41, 41)},
        {"grey 128", QColor(128, 128, 128), QColor(169, 169, 169)},
        {"dark cyan", QColor(63, 143, 143), QColor(101, 187, 187)},
        {"lightness 0.60 stops at 0.72", QColor(204, 102, 102), QColor(219, 148, 148)},
        {"white stays", QColor(255, 255, 255), QColor(255, 255, 255)},
        {"light colour stays", QColor(240, 200, 160), QColor(240, 200, 160)},
        {"alpha kept", QColor(0, 0, 0, 128), QColor(41, 41, 41, 128)},
        {"translucent default is not a default", QColor::fromRgba(0x80C8623A), QColor(218, 149, 122, 128)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(adaptEventColor(c.color, Brightness::dark).rgba(), c.expected.rgba()) << c.name;
}

TEST(AdaptEventColor, LiftedLightnessIsCapped)
{
    const QColor lifted = adaptEventColor(QColor(204, 102, 102), Brightness::dark);
    EXPECT_NEAR(lifted.hslHueF(), QColor(204, 102, 102).hslHueF(), 0.01);
    EXPECT_NEAR((std::max({lifted.red(), lifted.green(), lifted.blue()}) +
                 std::min({lifted.red(), lifted.green(), lifted.blue()})) /
                    510.0,
                0.72, 0.5 / 255);
}

TEST(AdaptEventColor, LightModeKeepsEveryColour)
{
    const QColor colors[] = {QColor::fromRgba(0xFFC8623A), QColor(0, 0, 0), QColor(128, 128, 128),
                             QColor(255, 255, 255), QColor(10, 20, 30, 40)};
    for (const QColor &color : colors)
        EXPECT_EQ(adaptEventColor(color, Brightness::light).rgba(), color.rgba());
}

TEST(EventThemeColors, ColourFromValueAndBrightness)
{
    const EventTheme theme{.id = u"t"_s, .name = u"일"_s, .colorValue = 0xFFC8623A};
    EXPECT_EQ(theme.color().rgba(), 0xFFC8623Au);
    EXPECT_EQ(theme.colorFor(Brightness::light).rgba(), 0xFFC8623Au);
    EXPECT_EQ(theme.colorFor(Brightness::dark).rgba(), 0xFFE8794Fu);

    const EventTheme translucent{.id = u"t"_s, .colorValue = 0x80112233};
    EXPECT_EQ(translucent.color().alpha(), 0x80);
    EXPECT_EQ(translucent.color().red(), 0x11);
}

TEST(EventThemeCopyWith, KeepsIdentityAndOrder)
{
    const EventTheme theme{.id = u"theme-7"_s, .name = u"공부"_s, .colorValue = 0xFF3F7680, .sortOrder = 4};
    const EventTheme copy = theme.copyWith(0xFFB04F78, u"운동"_s);
    EXPECT_EQ(copy.id, u"theme-7"_s);
    EXPECT_EQ(copy.sortOrder, 4);
    EXPECT_EQ(copy.colorValue, 0xFFB04F78u);
    EXPECT_EQ(copy.name, u"운동"_s);
    EXPECT_EQ(theme.name, u"공부"_s);
}

} // namespace
} // namespace velto
