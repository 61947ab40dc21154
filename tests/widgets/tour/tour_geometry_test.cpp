/*
 * Checks the tour's geometry on bare numbers, with no window shown: the hole drawn around a
 * control, the width, height limit and place of the card that explains it, and the scroll value
 * that brings a control into view. The tables give each row a sentence that is printed when its
 * check fails. Expected values are written out as literals, worked from margins of 16 at the sides
 * and 12 at the top and bottom and a gap of 14 between hole and card, so changing one of these
 * shifts many rows at once.
 */
#include "widgets/tour/tour_geometry.h"

#include <gtest/gtest.h>

#include <ostream>

namespace velto {
namespace {

namespace geometry = tourGeometry;

const QMarginsF kMargins = geometry::margins();
const QSizeF kWide(1280, 720);
const QSizeF kNarrow(400, 800);

// The grown rectangle is cut to the area: {-10, 2, 100, 40} becomes {-16, -4, 112, 52}, then {0,
// 0, 96, 48}. One with no overlap stays whole, since cutting it would leave nothing.
TEST(TourGeometry, TheHoleGrowsBySixAndIsClippedOnlyWhereItOverlaps)
{
    const struct {
        const char *what;
        QRectF control;
        QSizeF area;
        QRectF hole;
        double radius;
    } cases[] = {
        {"a small control: fully rounded", {100, 100, 20, 20}, kWide, {94, 94, 32, 32}, 16},
        {"a wide control: the radius is capped", {100, 100, 200, 60}, kWide, {94, 94, 212, 72}, 16},
        {"a thin control: half its short side", {100, 100, 200, 8}, kWide, {94, 94, 212, 20}, 10},
        {"past the left and top edges", {-10, 2, 100, 40}, kWide, {0, 0, 96, 48}, 16},
        {"past the right and bottom edges", {1200, 700, 100, 40}, kWide, {1194, 694, 86, 26}, 13},
        {"wholly outside: kept whole", {1400, 100, 20, 20}, kWide, {1394, 94, 32, 32}, 16},
    };
    for (const auto &c : cases) {
        const QRectF hole = geometry::hole(c.control, c.area);
        EXPECT_EQ(hole, c.hole) << c.what;
        // The radius is half the short side, capped at 16, and is taken from the hole after
        // clipping: the one cut to 86 by 26 gets 13.
        EXPECT_DOUBLE_EQ(geometry::holeRadius(hole), c.radius) << c.what;
    }
}

TEST(TourGeometry, TheCardIsAtMost340WideAndNeverLeavesTheMargins)
{
    // Pins the margins as literals, because the tables below pass kMargins yet expect numbers that
    // hold for these values alone.
    EXPECT_EQ(kMargins, QMarginsF(16, 12, 16, 12));
    EXPECT_DOUBLE_EQ(geometry::cardWidth(1280, kMargins), 340);
    EXPECT_DOUBLE_EQ(geometry::cardWidth(372, kMargins), 340);
    EXPECT_DOUBLE_EQ(geometry::cardWidth(371, kMargins), 339) << "narrower than 372: the room between the margins";
    EXPECT_DOUBLE_EQ(geometry::cardWidth(300, kMargins), 268);
    // 20 less the two side margins is -12, which has to come out as 0 and not as a negative width.
    EXPECT_DOUBLE_EQ(geometry::cardWidth(20, kMargins), 0);
}

TEST(TourGeometry, TheCardGoesBelowAboveOrToAnEdgeOfTheArea)
{
    const struct {
        const char *what;
        QSizeF area;
        QRectF hole;
        QSizeF card;
        // For an ordinary hole this is the larger of the rooms above and below, raised to 150 if
        // smaller. It is 340 where the hole is taller than 0.4 of the area and neither room
        // reaches 300.
        double maxHeight;
        QPointF at;
    } cases[] = {
        // Room below: 720 - 12 - (100 + 14) = 594, above: 60 - 14 - 12 = 34.
        {"below the hole, centred on it", kWide, {500, 60, 100, 40}, {340, 200}, 594, {380, 114}},
        {"centred but kept inside the left margin", kWide, {0, 60, 40, 40}, {340, 200}, 594, {16, 114}},
        {"centred but kept inside the right margin", kWide, {1240, 60, 40, 40}, {340, 200}, 594, {924, 114}},
        // Below: 720 - 12 - 694 = 14, above: 600 - 14 - 12 = 574.
        {"above the hole when there is no room below", kWide, {500, 600, 100, 80}, {340, 200}, 574, {380, 386}},
        // Below: 800 - 12 - 514 = 274, above: 280 - 26 = 254; a card of 290 fits neither.
        {"neither fits: on the bottom margin, below being larger",
         kNarrow,
         {50, 280, 300, 220},
         {340, 290},
         274,
         {30, 498}},
        {"neither fits: on the top margin, above being larger",
         kNarrow,
         {50, 300, 300, 220},
         {340, 290},
         274,
         {30, 12}},
        // Big: 500 > 0.4 × 720 = 288, rooms 74 below and 94 above, both below 300; 850 to the right.
        {"a big hole with room to its right: the card beside it, level with its middle",
         kWide,
         {100, 120, 300, 500},
         {340, 250},
         340,
         {414, 245}},
        {"a big hole with room to its left only", kWide, {900, 80, 300, 500}, {340, 250}, 340, {546, 205}},
        // Narrow: 500 > 0.4 × 800, rooms 74 below and 174 above, none beside.
        {"a big hole in the lower half of a narrow area: the card at the top",
         kNarrow,
         {20, 200, 360, 500},
         {340, 250},
         340,
         {30, 12}},
        {"a big hole in the upper half of a narrow area: the card at the bottom",
         kNarrow,
         {20, 80, 360, 500},
         {340, 250},
         340,
         {30, 538}},
        // A side bar: 1280 - 16 - (232 + 14) = 1018 to its right; level with its middle, 360 - 125.
        {"a side bar: the card beside it, off what it explains", kWide, {0, 0, 232, 720}, {340, 250}, 340, {246, 235}},
        {"a bar on the right: the card on its left", kWide, {1040, 0, 240, 720}, {340, 250}, 340, {686, 235}},
        // Big, yet a short card fits in the 154 below it.
        {"a big hole with room for the card below it", kNarrow, {20, 120, 360, 500}, {340, 150}, 340, {30, 634}},
        // Big, but 600 - 26 = 574 of room above.
        {"a big hole with room beside it is placed as any", kWide, {100, 600, 300, 300}, {340, 250}, 574, {80, 336}},
        {"the height limit is at least 150", QSizeF(400, 300), {50, 100, 300, 100}, {340, 150}, 150, {30, 138}},
    };
    // The limit is worked out without the card, the position with its size. In the last row both
    // rooms are 74, so the limit rises to 150; a card that high fits neither, and the tie puts it
    // on the bottom margin, at 300 - 12 - 150 = 138.
    for (const auto &c : cases) {
        EXPECT_DOUBLE_EQ(geometry::cardMaxHeight(c.hole, c.area, kMargins), c.maxHeight) << c.what;
        EXPECT_EQ(geometry::cardPosition(c.hole, c.area, kMargins, c.card), c.at) << c.what;
    }
}

// Where the card overlaps the hole, the hole is cut back to 14 short of it. A card starting at 538
// ends the hole at 524, leaving 444 of its height; one ending at 262 starts it at 276, leaving
// 304.
TEST(TourGeometry, ACardStandingOverTheHoleLeavesTheHoleOnlyWhereItIsNot)
{
    const QRectF hole(20, 80, 360, 500);
    const struct {
        const char *what;
        QRectF card;
        QRectF left;
    } cases[] = {
        {"a card beside the hole", {414, 205, 340, 250}, hole},
        {"a card at the bottom", {30, 538, 340, 250}, {20, 80, 360, 444}},
        {"a card at the top", {30, 12, 340, 250}, {20, 276, 360, 304}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(geometry::uncoveredHole(hole, c.card), c.left) << c.what;
        EXPECT_FALSE(geometry::uncoveredHole(hole, c.card).intersects(c.card)) << c.what;
    }
}

// The order of the bounds matters: 340 caps the height between the margins, 150 is the floor, and
// the area's own height wins over that floor. So 96 is raised to 150 and cut to 120, 276 passes
// unchanged, and 476 drops to 340.
TEST(TourGeometry, ABigHoleInACrampedAreaLeavesTheCardTheHeightBetweenTheMarginsWithinBounds)
{
    // Heights between the margins of 96, 276 and 476, each with a hole filling most of it.
    EXPECT_DOUBLE_EQ(geometry::cardMaxHeight({0, 10, 100, 90}, QSizeF(400, 120), kMargins), 120)
        << "at least 150, but never more than the area";
    EXPECT_DOUBLE_EQ(geometry::cardMaxHeight({0, 20, 100, 260}, QSizeF(400, 300), kMargins), 276);
    EXPECT_DOUBLE_EQ(geometry::cardMaxHeight({0, 40, 100, 430}, QSizeF(400, 500), kMargins), 340);
}

// The control's top lands at 35 percent of the space it leaves free in the view: (600 - 100) ×
// 0.35 = 175, so a start of 2000 scrolls to 1825. The result is then held between 0 and the
// maximum; with no free space the offset is 0.
TEST(TourGeometry, AControlScrollsTo35PercentOfTheViewAsFarAsTheListAllows)
{
    const struct {
        const char *what;
        int start;
        int extent;
        int view;
        int maximum;
        int value;
    } cases[] = {
        {"far down a long list", 2000, 100, 600, 5000, 2000 - 175},
        {"near the top: stops at 0", 100, 40, 600, 5000, 0},
        {"near the end: stops at the maximum", 5300, 100, 600, 5000, 5000},
        {"taller than the view: its start at the top", 1000, 1000, 600, 5000, 1000},
        {"as tall as the view: its start at the top", 1000, 600, 600, 5000, 1000},
    };
    for (const auto &c : cases)
        EXPECT_EQ(geometry::revealScrollValue(c.start, c.extent, c.view, c.maximum), c.value) << c.what;
}

TEST(TourGeometry, AControlTheCardCannotStandBesideLeavesTheCardItsRoomAboveIt)
{
    const struct {
        const char *what;
        int start;
        int extent;
        // The height the card needs above or below the control. At 35 percent a control of 100 has
        // 175 above it and 325 below, so 150 fits above and 300 fits below, and neither moves the
        // scroll value.
        int cardRoom;
        int value;
    } cases[] = {
        {"room enough above at 35 percent", 2000, 100, 150, 2000 - 175},
        {"room enough below at 35 percent", 2000, 100, 300, 2000 - 175},
        // 35 % of the 100 left is 35 above and 65 below: the top comes 250 down instead.
        {"no room on either side: the card above", 2000, 500, 250, 1750},
        {"taller than the view: its start under the card", 2000, 1000, 250, 1750},
        {"near the top: stops at 0", 100, 500, 250, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(geometry::revealScrollValue(c.start, c.extent, 600, 5000, c.cardRoom), c.value) << c.what;
    // A side has to hold the gap, the card and the margin. The first hole leaves 1280 - 16 - 414 =
    // 850 on its right, the second 900 - 14 - 16 = 870 on its left, and the third -10 on either
    // side.
    EXPECT_TRUE(geometry::cardFitsBeside({100, 100, 300, 500}, 1280, kMargins, 340));
    EXPECT_TRUE(geometry::cardFitsBeside({900, 100, 300, 500}, 1280, kMargins, 340));
    EXPECT_FALSE(geometry::cardFitsBeside({20, 100, 360, 500}, 400, kMargins, 340));
}

} // namespace
} // namespace velto
