/*
 * Pins relative luminance and contrast ratio to the WCAG formulas, with the second built on the
 * first.
 */
#include "models/luminance.h"

#include <gtest/gtest.h>

namespace velto {
namespace {

TEST(Luminance, FollowsWcag)
{
    EXPECT_DOUBLE_EQ(relativeLuminance(Qt::black), 0);
    EXPECT_DOUBLE_EQ(relativeLuminance(Qt::white), 1);
    // In a grey the channel weights add up to 1, so the result is the linearised channel itself;
    // 10 / 255 is small enough to be divided by 12.92.
    EXPECT_NEAR(relativeLuminance(QColor(0x80, 0x80, 0x80)), 0.2158605, 1e-6);
    EXPECT_NEAR(relativeLuminance(QColor(0x0A, 0x0A, 0x0A)), 0.0030353, 1e-6) << "the linear stretch near black";
    EXPECT_DOUBLE_EQ(relativeLuminance(QColor(255, 0, 0, 10)), 0.2126) << "alpha plays no part";
}

TEST(ContrastRatio, RunsFromOneToTwentyOneInEitherOrder)
{
    // (1 + 0.05) / (0 + 0.05) = 21, with the lighter colour on top.
    EXPECT_DOUBLE_EQ(contrastRatio(Qt::white, Qt::black), 21);
    EXPECT_DOUBLE_EQ(contrastRatio(Qt::black, Qt::white), 21);
    EXPECT_DOUBLE_EQ(contrastRatio(QColor::fromRgba(0xFFC8623A), QColor::fromRgba(0xFFC8623A)), 1);
    EXPECT_DOUBLE_EQ(contrastRatio(QColor::fromRgba(0xFF9A4425), QColor::fromRgba(0xFFF7E6DA)),
                     contrastRatio(QColor::fromRgba(0xFFF7E6DA), QColor::fromRgba(0xFF9A4425)));
}

} // namespace
} // namespace velto
