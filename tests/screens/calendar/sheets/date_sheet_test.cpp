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
    const int last = c.offset + c.days - 1;
    EXPECT_EQ(grid.dayAt(last / 7, last % 7), c.days);
    EXPECT_EQ(grid.dayAt(grid.rows - 1, 6), last % 7 == 6 ? std::optional<int>(c.days) : std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Months, MonthLayoutTest,
                         ::testing::Values(GridCase{QDate(2015, 2, 10), 0, 28, 4},   // common February from Sunday
                                           GridCase{QDate(2025, 3, 31), 6, 31, 6},   // 31 days from Saturday
                                           GridCase{QDate(2024, 2, 1), 4, 29, 5},    // leap February
                                           GridCase{QDate(2025, 6, 30), 0, 30, 5})); // June from Sunday

TEST(MultiDatePickTest, TheOneTooManyIsRefusedUntilTheNextChange)
{
    MultiDatePick pick(2);
    const QDateTime a(QDate(2025, 3, 20), QTime(0, 0));
    const QDateTime b(QDate(2025, 3, 14), QTime(0, 0));
    const QDateTime c(QDate(2025, 3, 16), QTime(0, 0));
    pick.toggle(a);
    pick.toggle(b);
    pick.toggle(c);
    EXPECT_TRUE(pick.isRefused());
    EXPECT_FALSE(pick.contains(c));
    EXPECT_EQ(pick.sorted(), (QList<QDateTime>{b, a}));
    pick.toggle(a);
    EXPECT_FALSE(pick.isRefused()) << "a removal clears the refusal";
    pick.toggle(c);
    EXPECT_EQ(pick.sorted(), (QList<QDateTime>{b, c}));
}

class DateSheetTest : public test::CalendarSheetTest
{
protected:
    [[nodiscard]] DateSheet *sheet() const { return m_window.findChild<DateSheet *>(); }
    [[nodiscard]] QString summary() const
    {
        return test::findByKey<TextView>(&m_window, u"date-sheet-summary"_s)->text();
    }
    [[nodiscard]] DateDayCell *day(int month, int day) const
    {
        return named<DateDayCell>(koreanDate(QDate(2025, month, day), u"M월 d일 EEEE"));
    }
    void tapDay(int month, int dayNumber) { tap(day(month, dayNumber)); }
    void confirm() { tap(sheet()->header()->confirmButton()); }
};

TEST_F(DateSheetTest, OneDateFollowsTheTapsAndComesBackWhateverMonthIsShown)
{
    const test::Awaited<QDateTime> picked(
        showDateSheet(m_page, QDateTime(QDate(2025, 3, 12), QTime(15, 30)), u"날짜"_s));
    settle();
    EXPECT_EQ(summary(), u"2025년 3월 12일 수요일"_s);
    EXPECT_EQ(sheet()->header()->title()->text(), u"날짜"_s);
    EXPECT_TRUE(day(3, 12)->isChecked()) << "only the date of the initial moment counts";

    tapDay(3, 20);
    EXPECT_EQ(summary(), u"2025년 3월 20일 목요일"_s);
    EXPECT_TRUE(day(3, 20)->isChecked());
    EXPECT_FALSE(day(3, 12)->isChecked());
    EXPECT_EQ(sheet()->month(), QDate(2025, 3, 1)) << "a tap leaves the month on screen";

    tap(named(u"다음 달"_s));
    EXPECT_EQ(sheet()->month(), QDate(2025, 4, 1));
    confirm();
    ASSERT_TRUE(picked.hasEnded());
    EXPECT_EQ(picked.value(), QDateTime(QDate(2025, 3, 20), QTime(0, 0)));
}

TEST_F(DateSheetTest, DaysBeforeTheEarliestAreDimmedAndIgnoredButTheInitialDateStays)
{
    const test::Awaited<QDateTime> picked(showDateSheet(m_page, QDateTime(QDate(2025, 3, 10), QTime(0, 0)),
                                                        u"끝 날짜"_s, QDateTime(QDate(2025, 3, 15), QTime(9, 0))));
    settle();
    EXPECT_TRUE(day(3, 10)->isChecked()) << "kept though it lies before the earliest date";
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
    const test::Awaited<QDateTime> picked(showDateSheet(m_page, QDateTime(QDate(2026, 1, 5), QTime(0, 0)), u"날짜"_s));
    settle();
    tap(named(u"이전 달"_s));
    EXPECT_EQ(sheet()->month(), QDate(2025, 12, 1));
    EXPECT_EQ(sheet()->dayCells().size(), 31);
    tap(named(u"오늘"_s));
    EXPECT_EQ(sheet()->month(), QDate(2025, 3, 1));
    EXPECT_EQ(summary(), u"2025년 3월 12일 수요일"_s);
    confirm();
    EXPECT_EQ(picked.value(), QDateTime(QDate(2025, 3, 12), QTime(0, 0)));
}

TEST_F(DateSheetTest, CancellingOrDismissingGivesNothing)
{
    {
        const test::Awaited<QDateTime> picked(showDateSheet(m_page, veltoNow(), u"날짜"_s));
        settle();
        tapDay(3, 20);
        tap(sheet()->header()->cancelButton());
        ASSERT_TRUE(picked.hasEnded());
        EXPECT_EQ(picked.value(), std::nullopt);
    }
    {
        const test::Awaited<QDateTime> picked(showDateSheet(m_page, veltoNow(), u"날짜"_s));
        settle();
        m_pointer.tap(m_navigator->top()->view(), QPoint(5, 5));
        settle();
        ASSERT_TRUE(picked.hasEnded());
        EXPECT_EQ(picked.value(), std::nullopt);
    }
}

TEST_F(DateSheetTest, ManyDatesStopAtSixSayWhyAndComeBackSorted)
{
    const test::Awaited<QList<QDateTime>> picked(showMultiDateSheet(m_page, veltoNow()));
    settle();
    EXPECT_EQ(sheet()->header()->title()->text(), u"날짜로 선택지 만들기"_s);
    EXPECT_EQ(summary(), u"0개 골랐어요 (최대 6개)"_s);
    EXPECT_FALSE(sheet()->header()->confirmButton()->isEnabled()) << "nothing chosen yet";
    EXPECT_FALSE(day(3, 11)->isEnabled()) << "no past day";

    for (int dayNumber : {20, 14, 31, 12, 25, 17})
        tapDay(3, dayNumber);
    EXPECT_EQ(summary(), u"6개 골랐어요 (최대 6개)"_s);
    tapDay(3, 13);
    EXPECT_EQ(summary(), u"최대 6개까지 고를 수 있어요"_s);
    EXPECT_FALSE(day(3, 13)->isChecked());
    tapDay(3, 31);
    EXPECT_EQ(summary(), u"5개 골랐어요 (최대 6개)"_s);
    EXPECT_TRUE(sheet()->header()->confirmButton()->isEnabled());

    confirm();
    ASSERT_TRUE(picked.hasEnded());
    QList<QDateTime> expected;
    for (int dayNumber : {12, 14, 17, 20, 25})
        expected.append(QDateTime(QDate(2025, 3, dayNumber), QTime(0, 0)));
    EXPECT_EQ(picked.value(), expected);
}

} // namespace
} // namespace velto
