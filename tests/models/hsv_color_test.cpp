/*
 * Checks the conversion between colours and hue, saturation and value, including the cases where
 * the colour alone cannot tell the hue.
 */
#include "models/hsv_color.h"

#include <gtest/gtest.h>

namespace velto {
namespace {

TEST(HsvColor, ColoursTurnIntoHueSaturationAndValueInDoubles)
{
    struct Case {
        QRgb argb;
        double hue;
        double saturation;
        double value;
    };
    // In the first row the channels are 79, 122 and 156: value is 156 / 255, saturation 77 / 156,
    // and hue 240 - 60 * 43 / 77, about 206.49.
    const Case cases[] = {
        {0xFF4F7A9C, 206.49, 0.4936, 0.6118},
        {0xFFFF0000, 0, 1, 1},
        {0xFF00FF00, 120, 1, 1},
        {0xFF0000FF, 240, 1, 1},
        {0xFFFF00FF, 300, 1, 1},
        {0xFFFF0080, 329.88, 1, 1},
        {0xFFFFFFFF, 0, 0, 1},
        {0xFF000000, 0, 0, 0},
        {0xFF808080, 0, 0, 0.502},
    };
    for (const Case &c : cases) {
        const HsvColor hsv = HsvColor::fromColor(QColor::fromRgba(c.argb));
        EXPECT_NEAR(hsv.hue, c.hue, 0.01) << std::hex << c.argb;
        EXPECT_NEAR(hsv.saturation, c.saturation, 0.001) << std::hex << c.argb;
        EXPECT_NEAR(hsv.value, c.value, 0.001) << std::hex << c.argb;
    }
}

TEST(HsvColor, EveryColourComesBackExactlyWithItsAlpha)
{
    for (const QRgb argb : {0xFF4F7A9CU, 0x80C8623AU, 0x00000000U, 0xFFFEE500U, 0xFF1F1F1FU, 0x33FF0080U})
        EXPECT_EQ(HsvColor::fromColor(QColor::fromRgba(argb)).toColor().rgba(), argb) << std::hex << argb;
}

// At 359.9 the blue channel is about 0.4 of 255 and rounds to 0, and 360 has to wrap round to 0.
TEST(HsvColor, TheEndsOfTheHueRangeAreTheSameRed)
{
    EXPECT_EQ((HsvColor{1, 0, 1, 1}.toColor()), QColor(255, 0, 0));
    EXPECT_EQ((HsvColor{1, 359.9, 1, 1}.toColor()), QColor(255, 0, 0));
    EXPECT_EQ((HsvColor{1, 360, 1, 1}.toColor()), QColor(255, 0, 0));
}

// White read back from its colour has hue 0, as in the table above. Changing saturation and value
// on the same object keeps 120, so the hue survives a pass through white.
TEST(HsvColor, WhiteAndBlackKeepTheHueTheyWerePickedWith)
{
    const HsvColor green{1, 120, 1, 1};
    const HsvColor white = green.withSaturationValue(0, 1);
    EXPECT_EQ(white.toColor(), QColor(Qt::white));
    EXPECT_EQ(white.hue, 120);
    EXPECT_EQ(green.withSaturationValue(0.7, 0).toColor(), QColor(Qt::black));
}

} // namespace
} // namespace velto
