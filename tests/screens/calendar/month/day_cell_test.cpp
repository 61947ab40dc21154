/*
 * Checks how day cells turn their size and data into a layout. Plain rules come first: fitting
 * chips, keys, thresholds and the precedence of free-day looks. The widget tests then place a
 * wide, narrow or free cell at a given size, often change that same cell with resize() or
 * setData(), and look up its parts by key. Several sizes sit right at a threshold, so a shift of
 * one pixel shows.
 */
#include "calendar_fixture.h"
#include "models/friend.h"
#include "screens/calendar/month/day_cell_rules.h"
#include "screens/calendar/month/day_disc.h"
#include "screens/calendar/month/free_day_cell.h"
#include "screens/calendar/month/narrow_day_cell.h"
#include "screens/calendar/month/wide_day_cell.h"
#include "widgets/marks/progress_ring.h"
#include "widgets/text_view.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// Month and day have one digit each, so padded and unpadded keys differ: 2025-03-07 for free
// cells, 2025-3-7 for the others.
const QDate kDay(2025, 3, 7);

TEST(ChipFitting, FillsTheAreaAndKeepsRoomForTheMoreLine)
{
    // A fit is the number of chips, then the entries left to the "more" line. Beside chips the
    // line takes 18 px, but alone it needs an area of 22. Even 500 px show no more than three
    // chips.
    struct Case {
        double height;
        int entries;
        ChipFit fit;
    };
    for (const Case &row : {
             Case{21, 1, {0, 0}}, // too low: not even the line
             Case{22, 1, {0, 1}}, // a chip needs 24 px
             Case{24, 1, {1, 0}},
             Case{30, 2, {0, 2}}, // neither 48 nor 24 + 18 fits
             Case{48, 3, {1, 2}},
             Case{72, 3, {3, 0}},
             Case{90, 4, {3, 1}}, // 3 × 24 + 18 = 90 fits
             Case{500, 9, {3, 6}},
             Case{100, 0, {0, 0}},
         }) {
        EXPECT_EQ(fitChips(row.height, row.entries), row.fit) << row.height << " px, " << row.entries << " entries";
    }
    EXPECT_EQ(moreLineText(2), u"+2개 더"_s);
}

TEST(DayCellRules, KeysAndThresholds)
{
    EXPECT_EQ(unpaddedDayKey(kDay), u"2025-3-7"_s);
    EXPECT_TRUE(isCompactWideCell(83.9));
    EXPECT_FALSE(isCompactWideCell(84));
    EXPECT_FALSE(showsDoneCount(89.9));
    EXPECT_TRUE(showsDoneCount(90));
    // The side is held between 24 and 38: a width of 30 gives 28, while 50 is cut to 38 and 10
    // raised to 24. An unbounded width gets the upper limit.
    EXPECT_EQ(narrowCellSide(30), 28);
    EXPECT_EQ(narrowCellSide(50), 38);
    EXPECT_EQ(narrowCellSide(10), 24);
    EXPECT_EQ(narrowCellSide(std::numeric_limits<double>::infinity()), 38);
}

TEST(DayCellRules, FreeCellPrecedence)
{
    // The first match wins: past, then selected, then today, then free. A selected day splits by
    // whether it is free, and today makes no difference to it.
    struct Case {
        bool past, selected, free, today;
        FreeCellLook look;
    };
    for (const Case &row : {
             Case{true, true, true, true, FreeCellLook::past},
             Case{false, true, true, false, FreeCellLook::selectedFree},
             Case{false, true, true, true, FreeCellLook::selectedFree},
             Case{false, true, false, true, FreeCellLook::selected},
             Case{false, false, true, true, FreeCellLook::today},
             Case{false, false, true, false, FreeCellLook::free},
             Case{false, false, false, false, FreeCellLook::plain},
         }) {
        EXPECT_EQ(freeCellLook(row.past, row.selected, row.free, row.today), row.look)
            << row.past << row.selected << row.free << row.today;
    }
}

class DayCellTest : public test::CalendarViewTest
{
protected:
    WideDayCell *wide(WideDayCellData cell, QSize size) { return place(new WideDayCell(std::move(cell)), size); }
    NarrowDayCell *narrow(NarrowDayCellData cell, QSize size)
    {
        return place(new NarrowDayCell(std::move(cell)), size);
    }
};

TEST_F(DayCellTest, AWideCellTurnsCompactBelow84Pixels)
{
    const QList<Event> events{entry(u"회의"_s, kDay)};
    WideDayCell *compact = wide({.day = kDay, .isToday = true, .events = events}, {83, 100});
    EXPECT_TRUE(compact->isCompact());
    EXPECT_EQ(test::findByKey(compact, u"wide-today-mark"_s)->width(), 22);
    EXPECT_EQ(test::findByKey(compact, u"wide-ring-2025-3-7"_s)->width(), 16);

    // The marks are looked up again after the resize, so the checks hold whether the cell resizes
    // its children or builds new ones.
    compact->resize(84, 100);
    EXPECT_FALSE(compact->isCompact());
    EXPECT_EQ(test::findByKey(compact, u"wide-today-mark"_s)->width(), 24);
    EXPECT_EQ(test::findByKey(compact, u"wide-ring-2025-3-7"_s)->width(), 18);
}

TEST_F(DayCellTest, TheDoneCountNeedsATopRowOf90Pixels)
{
    // The full cell's top row is its width less 2 × 2 px of margin and 8 + 6 px of padding.
    const QList<Event> events{entry(u"a"_s, kDay, true), entry(u"b"_s, kDay), entry(u"c"_s, kDay)};
    // 107 - 4 - 14 leaves a top row of 89 px, one too few; at 108 it is exactly 90 and the count
    // appears.
    WideDayCell *cell = wide({.day = kDay, .events = events}, {107, 100});
    EXPECT_TRUE(cell->findChildren<QWidget *>(u"wide-count"_s).isEmpty());
    EXPECT_NE(cell->findChild<QWidget *>(u"wide-ring-2025-3-7"_s), nullptr);

    cell->resize(108, 100);
    const auto *count = test::findByKey<TextView>(cell, u"wide-count"_s);
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->text(), u"1/3"_s);

    // With each entry done, the check mark takes the place of the count, which would read 3/3.
    QList<Event> allDone = events;
    for (Event &event : allDone)
        event.done = true;
    cell->setData({.day = kDay, .events = allDone});
    EXPECT_NE(test::findByKey(cell, u"wide-all-done"_s), nullptr);
    EXPECT_TRUE(cell->findChildren<QWidget *>(u"wide-count"_s).isEmpty());

    cell->setData({.day = kDay});
    EXPECT_TRUE(cell->findChildren<QWidget *>(u"wide-ring-2025-3-7"_s).isEmpty()) << "no entries, no ring";
    EXPECT_TRUE(cell->findChildren<QWidget *>(u"wide-all-done"_s).isEmpty());
}

TEST_F(DayCellTest, AWideCellShowsItsMarksAndTheChipsThatFit)
{
    QList<Event> entries;
    for (const QString &title : {u"하나"_s, u"둘"_s, u"셋"_s, u"넷"_s})
        entries.append(entry(title, kDay));
    WideDayCell *cell = wide({.day = kDay,
                              .isSelected = true,
                              .events = entries,
                              .chipEvents = entries,
                              .hasPhoto = true,
                              .hasMemo = true,
                              .hasBirthday = true,
                              .friendColors = {Qt::red}},
                             {120, 140});
    EXPECT_EQ(cell->objectName(), u"wide-cell-2025-3-7"_s);
    for (const QString &key :
         {u"memo-mark-2025-3-7"_s, u"birthday-mark-2025-3-7"_s, u"photo-dot-2025-3-7"_s, u"friend-dots-2025-3-7"_s})
        EXPECT_NE(test::findByKey(cell, key), nullptr) << key.toStdString();
    // 140 less 2 × 2 margin, 6 + 4 padding, the 24 px row, 2 + 8 px of dots: 92 px hold three chips.
    EXPECT_EQ(cell->chipArea().height(), 92);
    // Three chips and the line take 3 × 24 + 18 = 90 of the 92 px, so the fourth entry goes to the
    // line.
    EXPECT_EQ(cell->chipFit(), (ChipFit{3, 1}));
    const auto *more = test::findByKey<TextView>(cell, u"wide-more"_s);
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(more->text(), u"+1개 더"_s);
    EXPECT_LE(more->geometry().bottom(), cell->chipArea().bottom() + 1);

    // The new data replaces the old as a whole: marks not named here fall back to their defaults
    // and vanish. The "more" line counts chipEvents, so three further entries in events do not
    // bring it back.
    cell->setData({.day = kDay, .events = entries, .chipEvents = entries.mid(0, 1)});
    EXPECT_TRUE(cell->findChildren<QWidget *>(u"wide-more"_s).isEmpty());
    EXPECT_TRUE(cell->findChildren<QWidget *>(u"memo-mark-2025-3-7"_s).isEmpty());
}

TEST_F(DayCellTest, ANarrowCellFitsItsSquareToTheWidth)
{
    NarrowDayCell *small = narrow({.day = kDay, .isToday = true, .events = {entry(u"a"_s, kDay)}}, {30, 62});
    EXPECT_EQ(small->square().width(), 28);
    const auto *disc = test::findByKey<DayDisc>(small, u"narrow-circle-2025-3-7"_s);
    ASSERT_NE(disc, nullptr);
    // The disc keeps its share of the square, 30 of 38: 28 × 30 / 38 is about 22.1, and the
    // tolerance allows for rounding to whole pixels.
    EXPECT_NEAR(disc->width(), 28 * 30.0 / 38, 1.0);
    EXPECT_EQ(disc->look().fontSize, 12);
    EXPECT_EQ(disc->look().weight, QFont::Bold);
    EXPECT_NE(test::findByKey(small, u"narrow-ring-2025-3-7"_s), nullptr);

    small->resize(50, 62);
    EXPECT_EQ(small->square().width(), 38);
    // Read through the pointer found before the resize, so the cell must keep its disc and restyle
    // it, not replace it.
    EXPECT_EQ(disc->width(), 30);
    EXPECT_EQ(disc->look().fontSize, 14);
    const auto *ring = test::findByKey<ProgressRing>(small, u"narrow-ring-2025-3-7"_s);
    // The ring is matched by its drawn box, not by its widget's corner, after mapping into the
    // cell's coordinates.
    EXPECT_EQ(ring->mapTo(small, ring->ringBox().topLeft().toPoint()), small->square().topLeft().toPoint());
}

TEST_F(DayCellTest, ANarrowCellTakesTheCallersColour)
{
    const QColor friendColor = QColor::fromRgba(0xFF3F7CAC);
    NarrowDayCell *cell = narrow({.day = kDay, .isSelected = true, .cellColor = friendColor}, {50, 62});
    const auto *disc = test::findByKey<DayDisc>(cell, u"narrow-circle-2025-3-7"_s);
    EXPECT_EQ(disc->look().fill, friendColor);
    EXPECT_EQ(disc->look().ink, friendInk(friendColor));

    // Today without selection gets the same colour as a faint tint of 18 %; the full fill is kept
    // for a selected day.
    cell->setData({.day = kDay, .isToday = true, .cellColor = friendColor});
    EXPECT_EQ(disc->look().fill, withOpacity(friendColor, 0.18));

    // No cellColor this time, so the earlier colour must not linger and the theme's primary pair
    // applies.
    cell->setData({.day = kDay, .isSelected = true});
    EXPECT_EQ(disc->look().fill, lightTheme(AppFont::pretendard).colorScheme.primary);
    EXPECT_EQ(disc->look().ink, lightTheme(AppFont::pretendard).colorScheme.onPrimary);
}

TEST_F(DayCellTest, ANarrowCellPutsItsBadgesBeyondTheCorners)
{
    NarrowDayCell *cell = narrow({.day = kDay, .hasMemo = true, .hasBirthday = true}, {50, 62});
    const QRectF square = cell->square();
    const QWidget *memo = test::findByKey(cell, u"memo-mark-2025-3-7"_s);
    const QWidget *birthday = test::findByKey(cell, u"birthday-mark-2025-3-7"_s);
    // Each 16 px badge sticks out 5 px past its corner, the memo at the bottom left and the
    // birthday at the top right. Hence + 5 - 16 from the bottom or right edge.
    EXPECT_EQ(memo->geometry(), QRectF(square.left() - 5, square.bottom() + 5 - 16, 16, 16).toAlignedRect());
    EXPECT_EQ(birthday->geometry(), QRectF(square.right() + 5 - 16, square.top() - 5, 16, 16).toAlignedRect());
}

TEST_F(DayCellTest, AFreeCellIsKeyedByThePaddedDayAndSizedByLayout)
{
    auto *wideCell = place(new FreeDayCell({.day = kDay, .isFree = true, .wide = true}), {100, 90});
    EXPECT_EQ(wideCell->objectName(), u"free-cell-2025-03-07"_s);
    // In a 100 px wide cell, (100 - 30) / 2 = 35 centres the circle across, 4 px from the top. The
    // other layout centres 38 px both ways: (100 - 38) / 2 = 31 and (90 - 38) / 2 = 26.
    EXPECT_EQ(wideCell->circle(), QRectF(35, 4, 30, 30));
    EXPECT_EQ(wideCell->look(), FreeCellLook::free);
    wideCell->setData({.day = kDay, .isFree = true, .wide = false});
    EXPECT_EQ(wideCell->circle(), QRectF(31, 26, 38, 38));
}

} // namespace
} // namespace velto
