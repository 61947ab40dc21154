/*
 * Checks the plain functions behind the desktop widget, with no window: the month grid's
 * arithmetic, the order of a day's entries, the Korean texts and the widget keys. Two tables of
 * cases feed the parameterised tests; the single tests build their events in place. The functions
 * get their dates and values as arguments, so no clock or provider is involved.
 */
#include "screens/calendar/month/month_rules.h"
#include "screens/widget/desktop_widget_rules.h"
#include "support/test_records.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// One month with the grid expected for it. The two cell numbers may fall outside the month, as the
// grid counts on through the blank cells.
struct MonthCase {
    // Becomes part of the test's name, for which GoogleTest takes letters, digits and underscores
    // and wants no repeats.
    const char *name;
    QDate month;
    // Blank cells before the 1st in a week that begins on Sunday, from 0 to 6.
    int lead;
    int rows;
    // The day numbers of the first row's Sunday and the last row's Saturday.
    int firstCell;
    int lastCell;
};

class WidgetMonthGeometry : public testing::TestWithParam<MonthCase>
{
};

TEST_P(WidgetMonthGeometry, PlacesTheDaysInWeeksFromSunday)
{
    const MonthCase &c = GetParam();
    EXPECT_EQ(leadingBlanks(c.month), c.lead);
    EXPECT_EQ(weekRows(c.month), c.rows);
    // The first cell is 1 - lead and the last is rows * 7 - lead. May 2021 has lead 6 and 6 rows:
    // 1 - 6 = -5 and 42 - 6 = 36, both outside its 31 days.
    EXPECT_EQ(gridDayNumber(0, 0, c.lead), c.firstCell);
    EXPECT_EQ(gridDayNumber(c.rows - 1, 6, c.lead), c.lastCell);
}

INSTANTIATE_TEST_SUITE_P(DesktopWidget, WidgetMonthGeometry,
                         testing::Values(
                             // February 2026 starts on a Sunday and has 28 days.
                             MonthCase{"SundayStartOf28Days", QDate(2026, 2, 1), 0, 4, 1, 28},
                             // May 2021 starts on a Saturday and has 31 days.
                             MonthCase{"SaturdayStartOf31Days", QDate(2021, 5, 1), 6, 6, -5, 36},
                             MonthCase{"WednesdayStart", QDate(2026, 4, 1), 3, 5, -2, 32}),
                         [](const testing::TestParamInfo<MonthCase> &testCase) {
                             return std::string(testCase.param.name);
                         });

// The four cases cover both parts present, either one alone, and neither.
struct CountCase {
    const char *name;
    qsizetype events;
    bool memo;
    QString text;
};

class WidgetDayCount : public testing::TestWithParam<CountCase>
{
};

TEST_P(WidgetDayCount, JoinsTheParts)
{
    const CountCase &c = GetParam();
    // A part with nothing to tell is left out together with the dot between them: no events and a
    // memo give "메모", not "일정 0개 · 메모".
    EXPECT_EQ(dayCountText(c.events, c.memo), c.text);
}

INSTANTIATE_TEST_SUITE_P(DesktopWidget, WidgetDayCount,
                         testing::Values(CountCase{"EventsAndMemo", 2, true, u"일정 2개 · 메모"_s},
                                         CountCase{"EventsOnly", 1, false, u"일정 1개"_s},
                                         CountCase{"MemoOnly", 0, true, u"메모"_s},
                                         CountCase{"Nothing", 0, false, QString()}),
                         [](const testing::TestParamInfo<CountCase> &testCase) {
                             return std::string(testCase.param.name);
                         });

TEST(DesktopWidgetRules, ListsAllDayEntriesBeforeTimedOnesAndEachByStart)
{
    const QDate day(2026, 3, 5);
    Event late = test::plainEvent(u"저녁"_s, QDateTime(day, QTime(19, 0)));
    late.id = u"late"_s;
    Event early = test::plainEvent(u"아침"_s, QDateTime(day, QTime(7, 0)));
    early.id = u"early"_s;
    // Starts at 21:00, later than both timed entries. Sorting by start alone would put it last, so
    // its first place shows that all-day entries go ahead.
    Event allDay = test::plainEvent(u"휴가"_s, QDateTime(day, QTime(21, 0)));
    allDay.id = u"allday"_s;
    allDay.allDay = true;
    allDay.endAt = QDateTime(day.addDays(1), QTime(0, 0));
    // Begins at 8:00 on the next day and must be left out, although by clock time it would fit
    // between the others.
    Event elsewhere = test::plainEvent(u"다른 날"_s, QDateTime(day.addDays(1), QTime(8, 0)));
    elsewhere.id = u"elsewhere"_s;

    QStringList ids;
    for (const Event &event : eventsOnDay({late, elsewhere, early, allDay}, day))
        ids.append(event.id);
    EXPECT_EQ(ids, (QStringList{u"allday"_s, u"early"_s, u"late"_s}));
}

TEST(DesktopWidgetRules, WritesTheKoreanTextsOfADay)
{
    const QDate day(2026, 3, 5);
    EXPECT_EQ(widgetDayTitle(day), u"3월 5일 목요일"_s);
    // Month and day are written without leading zeros, and other tests look the cells up in this
    // form.
    EXPECT_EQ(widgetCellKey(day), u"widget-cell-2026-3-5"_s);
    Event timed = test::plainEvent(u"회의"_s, QDateTime(day, QTime(9, 5)));
    timed.endAt = QDateTime(day, QTime(13, 30));
    // Hours go by the twelve-hour clock without a leading zero, while minutes keep theirs: 9:05,
    // and 13:30 as 오후 1:30.
    EXPECT_EQ(eventLineSubtitle(timed), u"오전 9:05 – 오후 1:30"_s);
    // The times stay in the event; the flag alone makes the text ignore them.
    timed.allDay = true;
    EXPECT_EQ(eventLineSubtitle(timed), u"하루 종일"_s);
    // 94.5 percent is rounded up, not cut off to 94.
    EXPECT_EQ(opacityPercentText(0.945), u"95%"_s);
    EXPECT_EQ(opacityPercentText(0), u"0%"_s);
}

TEST(DesktopWidgetRules, TurnsSeeThroughBelowHalf)
{
    EXPECT_TRUE(isSeeThrough(0.49));
    // The limit itself still counts as solid.
    EXPECT_FALSE(isSeeThrough(0.5));
}

TEST(DesktopWidgetRules, KeepsBirthdayKeysApartWhenNamesRepeat)
{
    // The first 민지 keeps the plain key and the second gets "-2", while 서준 between them is
    // untouched. The birthdays are left empty because the keys are made from the names.
    const QList<BirthdayEntry> entries{{.name = u"민지"_s, .birthday = {}, .isMine = false},
                                       {.name = u"서준"_s, .birthday = {}, .isMine = false},
                                       {.name = u"민지"_s, .birthday = {}, .isMine = false}};
    EXPECT_EQ(birthdayLineKeys(entries),
              (QStringList{u"widget-birthday-민지"_s, u"widget-birthday-서준"_s, u"widget-birthday-민지-2"_s}));
}

} // namespace
} // namespace velto
