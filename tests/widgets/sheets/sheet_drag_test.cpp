/*
 * Tests the arithmetic of a drag without widgets: start(), moves that add up, then release() with
 * a speed, or cancel(). Either the distance or the downward speed past its limit closes; otherwise
 * the offset returns to 0.
 */
#include "widgets/sheets/sheet_drag.h"

#include <gtest/gtest.h>

#include <vector>

namespace velto {
namespace {

TEST(SheetDrag, LettingGoClosesOnlyPastOneHundredTwentyPixelsOrSevenHundredPixelsASecond)
{
    struct Case {
        double pulled;
        double speed;
        SheetDrag::Release expected;
    };
    using R = SheetDrag::Release;
    // {200, -3000} closes: an upward speed does not undo a distance past the limit.
    const Case cases[] = {
        {121, 0, R::close},       {120, 0, R::springBack}, {120.01, 0, R::close},     {10, 701, R::close},
        {10, 700, R::springBack}, {0, 700.01, R::close},   {0, -3000, R::springBack}, {200, -3000, R::close},
    };
    for (const Case &c : cases) {
        SheetDrag drag;
        drag.start();
        drag.move(c.pulled);
        EXPECT_EQ(drag.release(c.speed), c.expected) << c.pulled << " px at " << c.speed << " px/s";
        EXPECT_FALSE(drag.isDragging());
        EXPECT_EQ(drag.offset(), c.expected == R::close ? c.pulled : 0) << "a close keeps the offset";
    }
}

TEST(SheetDrag, TheOffsetStaysBetweenRestAndOneThousandPixels)
{
    SheetDrag drag;
    drag.start();
    EXPECT_TRUE(drag.isDragging());
    drag.move(-40);
    EXPECT_EQ(drag.offset(), 0) << "pulling up from rest";
    drag.move(700);
    // The sum of 1400 is held at 1000 and the excess forgotten: 300 back gives 700, not 1100.
    drag.move(700);
    EXPECT_EQ(drag.offset(), SheetDrag::maxOffset);
    drag.move(-300);
    EXPECT_EQ(drag.offset(), 700);

    drag.cancel();
    EXPECT_EQ(drag.offset(), 0);
    EXPECT_FALSE(drag.isDragging());
}

} // namespace
} // namespace velto
