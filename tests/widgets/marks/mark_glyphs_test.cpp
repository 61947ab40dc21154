/*
 * Checks the small painted marks by their numbers and by their pixels: line widths for a given
 * side, then badges, tiles and the logo shown in the light theme. Most probes sit a pixel or two
 * from where one colour gives way to another, so a shift in the geometry shows up as a wrong
 * colour.
 */
#include "widget_fixture.h"
#include "widgets/logo_mark.h"
#include "widgets/marks/mark_badges.h"
#include "widgets/marks/mark_glyphs.h"

#include <gtest/gtest.h>

namespace velto {
namespace {

TEST(MarkGlyphs, LineWidthsGrowWithTheSideWithinTheirBounds)
{
    struct Case {
        double side;
        double candle;
        double memo;
    };
    // Between the bounds both widths are 0.12 of the side: 10 gives 1.2 and 15 gives 1.8. A side
    // of 8 would give 0.96 and is raised to 1.0 and 1.1; a side of 24 would give 2.88 and is held
    // at 2.2 and 2.4.
    const Case cases[] = {
        {5, 1.0, 1.1}, {8, 1.0, 1.1}, {10, 1.2, 1.2}, {15, 1.8, 1.8}, {24, 2.2, 2.4}, {30, 2.2, 2.4},
    };
    for (const Case &c : cases) {
        EXPECT_DOUBLE_EQ(candleWidth(c.side), c.candle) << c.side;
        EXPECT_DOUBLE_EQ(memoLineWidth(c.side), c.memo) << c.side;
    }
}

class MarkShapes : public test::WidgetTest
{
};

TEST_F(MarkShapes, DiscsAreRingedInTheGivenColourOrThePageBackground)
{
    auto *plain = show(new MemoBadge(24));
    EXPECT_EQ(plain->ringColor(), lightTheme().scaffoldBackground);
    EXPECT_EQ(colorAt(plain, {12, 1}), lightTheme().scaffoldBackground) << "the ring at the top edge";
    EXPECT_EQ(colorAt(plain, {12, 4}), lightTheme().velto.memo) << "the disc inside it";

    // Set on a badge already on screen, the new colour must replace the background colour at the
    // same point.
    plain->setRingColor(QColor(Qt::red));
    EXPECT_EQ(colorAt(plain, {12, 1}), QColor(Qt::red));
    EXPECT_EQ(BirthdayBadge(20).ringColor(), lightTheme().scaffoldBackground);
    // Tiles have no ring at all, which is told apart from a badge's default by an empty optional.
    EXPECT_EQ(BirthdayTile().ringColor(), std::nullopt);
    EXPECT_EQ(MemoTile(26).ringColor(), std::nullopt);
}

TEST_F(MarkShapes, TilesFillTheirRoundedSquareAndDrawTheGlyphOnIt)
{
    auto *tile = show(new BirthdayTile());
    EXPECT_EQ(tile->size(), QSize(24, 24));
    EXPECT_EQ(colorAt(tile, {12, 2}), lightTheme().velto.birthday) << "inside the square, above the flame";
    EXPECT_NE(colorAt(tile, {0.5, 0.5}), lightTheme().velto.birthday) << "the corner is rounded off";
    // The cake's body: 0.16 to 0.84 across and 0.52 to 0.84 down the glyph, which is 0.74 of the tile.
    EXPECT_EQ(colorAt(tile, {12, 12 + 0.74 * 24 * 0.18}), lightTheme().velto.deepMaroon);
}

// At a height of 40 the two circles are 40 across and start 20 apart, which makes the width 60.
// The probes at x = 18 and x = 42 lie two pixels to either side of the lens and must still show
// the plain colours.
TEST_F(MarkShapes, TheLogoIsHalfAsWideAgainAsItIsHigh)
{
    auto *logo = show(new LogoMark(40));
    EXPECT_EQ(logo->size(), QSize(60, 40));
    const VeltoColors colors = lightTheme().velto;
    EXPECT_EQ(colorAt(logo, {8, 20}), colors.markGold);
    EXPECT_EQ(colorAt(logo, {52, 20}), colors.markBlue);
    // The circles overlap from x = 20 to 40: the lens between them.
    EXPECT_EQ(colorAt(logo, {30, 20}), QColor::fromRgba(0xFFF2B58A));
    EXPECT_EQ(colorAt(logo, {18, 20}), colors.markGold);
    EXPECT_EQ(colorAt(logo, {42, 20}), colors.markBlue);
}

} // namespace
} // namespace velto
