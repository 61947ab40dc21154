/*
 * Checks that converting a colour to hue, saturation and lightness yields the expected numbers and
 * loses nothing on the way back.
 */
#include "models/hsl_color.h"

#include <gtest/gtest.h>

namespace velto {
namespace {

// Holds only if channels are rounded on the way back, since truncating a value just below a whole
// number would lose one step.
TEST(HslColor, EveryColourComesBackExactlyWithItsAlpha)
{
    const QRgb colours[] = {0xFFC8623A, 0xFF3F7680, 0xFF000000, 0xFFFFFFFF, 0xFF808080, 0x80123456,
                            0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFEB3B, 0xFF1A237E, 0x00000000};
    for (const QRgb colour : colours)
        EXPECT_EQ(HslColor::fromColor(QColor::fromRgba(colour)).toColor().rgba(), colour) << std::hex << colour;
}

TEST(HslColor, ColoursTurnIntoHueSaturationAndLightness)
{
    struct Case {
        QRgb colour;
        double hue;
        double saturation;
        double lightness;
    };
    // Lightness is the mean of the largest and smallest channel, hence 128 / 255 for the grey.
    // Magenta must give 300 and not -60.
    const Case cases[] = {
        {0xFFFF0000, 0, 1, 0.5},   {0xFF00FF00, 120, 1, 0.5},
        {0xFF0000FF, 240, 1, 0.5}, {0xFF808080, 0, 0, 128 / 255.0}, // a grey has hue 0, not -1
        {0xFFFF00FF, 300, 1, 0.5},
    };
    for (const Case &c : cases) {
        const HslColor hsl = HslColor::fromColor(QColor::fromRgba(c.colour));
        EXPECT_DOUBLE_EQ(hsl.hue, c.hue) << std::hex << c.colour;
        EXPECT_DOUBLE_EQ(hsl.saturation, c.saturation) << std::hex << c.colour;
        EXPECT_DOUBLE_EQ(hsl.lightness, c.lightness) << std::hex << c.colour;
    }
}

} // namespace
} // namespace velto
