#include "widgets/paint/color_math.h"

#include <gtest/gtest.h>

namespace velto {
namespace {

TEST(ColorMath, HslRoundTripsEveryColourExactly)
{
    const QRgb colours[] = {0xFFC8623A, 0xFF3F7680, 0xFF000000, 0xFFFFFFFF, 0xFF808080, 0x80123456,
                            0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFEB3B, 0xFF1A237E, 0x00000000};
    for (const QRgb colour : colours)
        EXPECT_EQ(Hsl::fromColor(QColor::fromRgba(colour)).toColor().rgba(), colour) << std::hex << colour;
}

TEST(ColorMath, HslOfKnownColours)
{
    struct Case {
        QRgb colour;
        double hue;
        double saturation;
        double lightness;
    };
    const Case cases[] = {
        {0xFFFF0000, 0, 1, 0.5},   {0xFF00FF00, 120, 1, 0.5},
        {0xFF0000FF, 240, 1, 0.5}, {0xFF808080, 0, 0, 128 / 255.0}, // a grey has hue 0, not -1
        {0xFFFF00FF, 300, 1, 0.5},
    };
    for (const Case &c : cases) {
        const Hsl hsl = Hsl::fromColor(QColor::fromRgba(c.colour));
        EXPECT_DOUBLE_EQ(hsl.hue, c.hue) << std::hex << c.colour;
        EXPECT_DOUBLE_EQ(hsl.saturation, c.saturation) << std::hex << c.colour;
        EXPECT_DOUBLE_EQ(hsl.lightness, c.lightness) << std::hex << c.colour;
    }
}

TEST(ColorMath, AlphaBlendCompositesInWholeSteps)
{
    // 43 of 255 of the colour over white, channels cut to whole steps.
    EXPECT_EQ(alphaBlend(QColor(0xC8, 0x62, 0x3A, 43), Qt::white).rgba(), 0xFFF5E4DDu);
    EXPECT_EQ(alphaBlend(QColor(0, 0, 0, 0), QColor(1, 2, 3)).rgba(), QColor(1, 2, 3).rgba());
    EXPECT_EQ(alphaBlend(QColor(10, 20, 30), QColor(1, 2, 3)).rgba(), QColor(10, 20, 30).rgba());
    // Over a translucent colour the result is translucent too.
    const QColor blended = alphaBlend(QColor(255, 0, 0, 128), QColor(0, 0, 255, 128));
    EXPECT_EQ(blended.alpha(), 128 + 128 * 127 / 255);
    EXPECT_GT(blended.red(), blended.blue());
}

} // namespace
} // namespace velto
