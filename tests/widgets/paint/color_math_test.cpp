#include "widgets/paint/color_math.h"

#include <gtest/gtest.h>

namespace velto {
namespace {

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
