/*
 * Tests the date sheet from its parts up to the whole dialog. MonthLayout turns a month into a
 * grid of weeks, and MultiDatePick holds a limited set of days; both are tested without a window.
 * The DateSheetTest cases then open the sheet over a page, tap cells and header buttons, and read
 * what the awaited call gives back. There the fixture's clock stands on 12 March 2025, which
 * decides what counts as today and as past.
 */
#include "calendar_sheet_fixture.h"
#include "models/korean_format.h"
#include "models/time_range.h"
#include "screens/calendar/sheets/date_day_cell.h"
#include "screens/calendar/sheets/date_grid.h"
#include "screens/calendar/sheets/date_sheet.h"
#include "support/gui/awaited.h"
#include "widgets/buttons/stadium_button.h"
#include "widgets/buttons/text_button.h"
#include "widgets/frame/route.h"
#include "widgets/sheets/sheet_header.h"
#include "widgets/text_view.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

struct GridCase {
    QDate month;
    // Empty cells before the 1st, with Sunday as column 0: March 2025 starts on a Saturday, so its
    // offset is 6.
    int offset;
    int days;
    int rows;
};

class MonthLayoutTest : public ::testing::TestWithParam<GridCase>
{
};

TEST_P(MonthLayoutTest, WeeksStartOnSundayAndTheMonthFillsWholeRows)
{
    const GridCase &c = GetParam();
    const MonthLayout grid = MonthLayout::of(c.month);
    EXPECT_EQ(grid.offset, c.offset);
    EXPECT_EQ(grid.days, c.days);
    EXPECT_EQ(grid.rows, c.rows);
    EXPECT_EQ(grid.dayAt(0, c.offset), 1) << "the 1st stands under its weekday";
    if (c.offset > 0) {
        EXPECT_EQ(grid.dayAt(0, c.offset - 1), std::nullopt);
    }
    // Index of the last day's cell, counted from 0 along the rows. For March 2025 it is 6 + 31 - 1
    // = 36, so the 31st stands in row 36 / 7 = 5, column 36 % 7 = 1.
    const int last = c.offset + c.days - 1;
    EXPECT_EQ(grid.dayAt(last / 7, last % 7), c.days);
    // The grid's last cell is empty unless the month ends on a Saturday. February 2015 does: 0 +
    // 28 - 1 = 27 and 27 % 7 = 6, so that cell holds 28.
    EXPECT_EQ(grid.dayAt(grid.rows - 1, 6), last % 7 == 6 ? std::optional<int>(c.days) : std::nullopt);
}

// The dates lie at the start, in the middle and at the end of their months, since the layout must
// depend on the month and not on the day given.
INSTANTIATE_TEST_SUITE_P(Months, MonthLayoutTest,
                         ::testing::Values(GridCase{QDate(2015, 2, 10), 0, 28, 4},   // common February from Sunday
                                           GridCase{QDate(2025, 3, 31), 6, 31, 6},   // 31 days from Saturday
                                           GridCase{QDate(2024, 2, 1), 4, 29, 5},    // leap February
                                           GridCase{QDate(2025, 6, 30), 0, 30, 5})); // June from Sunday

TEST(MultiDatePickTest, TheOneTooManyIsRefusedUntilTheNextChange)
{
    MultiDatePick pick(2);
    const QDate a(2025, 3, 20);
    const QDate b(2025, 3, 14);
    const QDate c(2025, 3, 16);
    pick.toggle(a);
    pick.toggle(b);
    // With a limit of two, the third day is left out and the pick remembers that it refused one.
    pick.toggle(c);
    EXPECT_TRUE(pick.isRefused());
    EXPECT_FALSE(pick.contains(c));
    EXPECT_EQ(pick.sorted(), (QList<QDate>{b, a}));
    // Toggling a chosen day removes it, which also makes room for c.
    pick.toggle(a);
    EXPECT_FALSE(pick.isRefused()) << "a removal clears the refusal";
    pick.toggle(c);
    EXPECT_EQ(pick.sorted(), (QList<QDate>{b, c}));
}

TEST(MultiDatePickTest, DaysWithoutMidnightAreToldApartAndSortedByDate)
{
    // Where the clock skips midnight, 9 March 2025 and 8 March 2026 have no 00:00.
    MultiDatePick pick(6);
    // The days go in unsorted, and each date that lacks a midnight stands beside an ordinary
    // neighbour; a count of four shows that none were merged.
    for (const QDate &day : {QDate(2026, 3, 9), QDate(2026, 3, 8), QDate(2025, 3, 10), QDate(2025, 3, 9)})
        pick.toggle(day);
    EXPECT_TRUE(pick.contains(QDate(2026, 3, 8)));
    EXPECT_TRUE(pick.contains(QDate(2025, 3, 9)));
    EXPECT_EQ(pick.count(), 4);
    EXPECT_EQ(pick.sorted(),
              (QList<QDate>{QDate(2025, 3, 9), QDate(2025, 3, 10), QDate(2026, 3, 8), QDate(2026, 3, 9)}));
    pick.toggle(QDate(2025, 3, 9));
    EXPECT_EQ(pick.sorted(), (QList<QDate>{QDate(2025, 3, 10), QDate(2026, 3, 8), QDate(2026, 3, 9)}));
}

class DateSheetTest : public test::CalendarSheetTest
{
protected:
    [[nodiscard]] DateSheet *sheet() const { return m_window->findChild<DateSheet *>(); }
    [[nodiscard]] QString summary() const
    {
        return test::findByKey<TextView>(m_window.get(), u"date-sheet-summary"_s)->text();
    }
    [[nodiscard]] DateDayCell *day(int month, int day) const
    {
        // The text has a weekday but no year, so the date is built for 2025 to get the weekday
        // right: 20 March becomes 3월 20일 목요일.
        return named<DateDayCell>(koreanDate(QDate(2025, month, day), u"M월 d일 EEEE"));
    }
    void tapDay(int month, int dayNumber) { tap(day(month, dayNumber)); }
    void confirm() { tap(sheet()->header()->confirmButton()); }
};

TEST_F(DateSheetTest, OneDateFollowsTheTapsAndComesBackWhateverMonthIsShown)
{
    // The awaited call stays pending while the test works the sheet, and hasEnded() tells when it
    // has given its result.
    const test::Awaited<QDate> picked(showDateSheet(m_page, QDate(2025, 3, 12), u"날짜"_s));
    settle();
    EXPECT_EQ(summary(), u"2025년 3월 12일 수요일"_s);
    EXPECT_EQ(sheet()->header()->title()->text(), u"날짜"_s);
    EXPECT_TRUE(day(3, 12)->isChecked());

    tapDay(3, 20);
    EXPECT_EQ(summary(), u"2025년 3월 20일 목요일"_s);
    EXPECT_TRUE(day(3, 20)->isChecked());
    EXPECT_FALSE(day(3, 12)->isChecked());
    EXPECT_EQ(sheet()->month(), QDate(2025, 3, 1)) << "a tap leaves the month on screen";

    tap(named(u"다음 달"_s));
    EXPECT_EQ(sheet()->month(), QDate(2025, 4, 1));
    // The chosen day and the month on screen are separate: confirming with April shown still gives
    // 20 March.
    confirm();
    ASSERT_TRUE(picked.hasEnded());
    EXPECT_EQ(picked.value(), QDate(2025, 3, 20));
}

TEST_F(DateSheetTest, DaysBeforeTheEarliestAreDimmedAndIgnoredButTheInitialDateStays)
{
    // The last argument is the earliest date that may be chosen, here five days after the initial
    // one.
    const test::Awaited<QDate> picked(showDateSheet(m_page, QDate(2025, 3, 10), u"끝 날짜"_s, QDate(2025, 3, 15)));
    settle();
    EXPECT_TRUE(day(3, 10)->isChecked()) << "kept though it lies before the earliest date";
    // The loop includes the 10th, which is checked and disabled at the same time.
    for (int dayNumber = 1; dayNumber <= 14; ++dayNumber)
        EXPECT_FALSE(day(3, dayNumber)->isEnabled()) << dayNumber;
    EXPECT_TRUE(day(3, 15)->isEnabled());

    m_pointer.tap(day(3, 12));
    settle();
    EXPECT_EQ(summary(), u"2025년 3월 10일 월요일"_s) << "a dimmed day takes no tap";

    tap(named(u"오늘"_s));
    EXPECT_EQ(summary(), u"2025년 3월 10일 월요일"_s) << "today, the 12th, may not be chosen";
    tap(named(u"이전 달"_s));
    for (const DateDayCell *cell : sheet()->dayCells())
        EXPECT_FALSE(cell->isEnabled()) << "every day of an earlier month is dimmed";
}

TEST_F(DateSheetTest, TodayJumpsToTodaysMonthAndJanuaryGoesBackToDecember)
{
    const test::Awaited<QDate> picked(showDateSheet(m_page, QDate(2026, 1, 5), u"날짜"_s));
    settle();
    tap(named(u"이전 달"_s));
    EXPECT_EQ(sheet()->month(), QDate(2025, 12, 1));
    EXPECT_EQ(sheet()->dayCells().size(), 31);
    // This button both changes the month and chooses the day, so the summary moves from 5 January
    // 2026 to 12 March 2025.
    tap(named(u"오늘"_s));
    EXPECT_EQ(sheet()->month(), QDate(2025, 3, 1));
    EXPECT_EQ(summary(), u"2025년 3월 12일 수요일"_s);
    confirm();
    EXPECT_EQ(picked.value(), QDate(2025, 3, 12));
}

TEST_F(DateSheetTest, CancellingOrDismissingGivesNothing)
{
    {
        const test::Awaited<QDate> picked(showDateSheet(m_page, veltoNow().date(), u"날짜"_s));
        settle();
        // A day other than the initial one is chosen first, to show that cancelling drops the
        // choice instead of returning it.
        tapDay(3, 20);
        tap(sheet()->header()->cancelButton());
        ASSERT_TRUE(picked.hasEnded());
        EXPECT_EQ(picked.value(), std::nullopt);
    }
    {
        const test::Awaited<QDate> picked(showDateSheet(m_page, veltoNow().date(), u"날짜"_s));
        settle();
        // A point near the corner of the top route's view lies outside the sheet, so this tap
        // dismisses it.
        m_pointer.tap(m_navigator->top()->view(), QPoint(5, 5));
        settle();
        ASSERT_TRUE(picked.hasEnded());
        EXPECT_EQ(picked.value(), std::nullopt);
    }
}

TEST_F(DateSheetTest, ManyDatesStopAtSixSayWhyAndComeBackSorted)
{
    const test::Awaited<QList<QDate>> picked(showMultiDateSheet(m_page, veltoNow().date()));
    settle();
    EXPECT_EQ(sheet()->header()->title()->text(), u"날짜로 선택지 만들기"_s);
    EXPECT_EQ(summary(), u"0개 골랐어요 (최대 6개)"_s);
    EXPECT_FALSE(sheet()->header()->confirmButton()->isEnabled()) << "nothing chosen yet";
    EXPECT_FALSE(day(3, 11)->isEnabled()) << "no past day";

    // Exactly six days, tapped out of order, so that the limit is reached and the sorting of the
    // result is really tested.
    for (int dayNumber : {20, 14, 31, 12, 25, 17})
        tapDay(3, dayNumber);
    EXPECT_EQ(summary(), u"6개 골랐어요 (최대 6개)"_s);
    // The seventh day is refused, and the summary gives the reason in place of the count.
    tapDay(3, 13);
    EXPECT_EQ(summary(), u"최대 6개까지 고를 수 있어요"_s);
    EXPECT_FALSE(day(3, 13)->isChecked());
    // Removing the 31st brings the count down to five and puts it back in the summary.
    tapDay(3, 31);
    EXPECT_EQ(summary(), u"5개 골랐어요 (최대 6개)"_s);
    EXPECT_TRUE(sheet()->header()->confirmButton()->isEnabled());

    confirm();
    ASSERT_TRUE(picked.hasEnded());
    QList<QDate> expected;
    for (int dayNumber : {12, 14, 17, 20, 25})
        expected.append(QDate(2025, 3, dayNumber));
    EXPECT_EQ(picked.value(), expected);
}

} // namespace
} // namespace velto
