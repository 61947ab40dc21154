/*
 * Checks the event form by itself, with no widget made: repeat ends, weekday picks, title and time
 * checks, the texts it shows and the events it gives. Apart from the edit of a stored event, the
 * tests take a form from newOn, set fields or call its pick and toggle methods, and compare the
 * outcome. Storing takes two calls in order: build checks the input and gives one event, or
 * nothing and an error on the form; series then turns that event into dated copies, or gives
 * nothing when it stands alone.
 */
#include "models/local_time.h"
#include "screens/calendar/editor/event_form.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// The default title gets a form past build's title check; the test of that check passes its own.
[[nodiscard]] EventForm newOn(const QDate &day, const QString &title = u"운동"_s)
{
    EventForm form = EventForm::forDay(day);
    form.title = title;
    return form;
}

struct UntilCase {
    QDate start;
    RepeatKind::Value kind;
    QDate expected;
};

class DefaultRepeatEndTest : public ::testing::TestWithParam<UntilCase>
{
};

TEST_P(DefaultRepeatEndTest, RollsPastTheMonthsEndAsTheCalendarDoes)
{
    EventForm form = newOn(GetParam().start);
    form.repeat = GetParam().kind;
    EXPECT_EQ(form.effectiveUntil(), GetParam().expected);
}

// The default end is three months after the start, or three years for yearly. A day the target
// month lacks runs on into the next: 30 November 2025 gives 30 February 2026, which is 2 March,
// and 29 February 2024 gives 29 February 2027, which is 1 March. QDate::addMonths and addYears
// would stop at 28 February instead.
INSTANTIATE_TEST_SUITE_P(Ends, DefaultRepeatEndTest,
                         ::testing::Values(UntilCase{QDate(2025, 11, 30), RepeatKind::weekly, QDate(2026, 3, 2)},
                                           UntilCase{QDate(2023, 11, 30), RepeatKind::daily, QDate(2024, 3, 1)},
                                           UntilCase{QDate(2025, 3, 12), RepeatKind::monthly, QDate(2025, 6, 12)},
                                           UntilCase{QDate(2024, 2, 29), RepeatKind::yearly, QDate(2027, 3, 1)}));

TEST(EventFormTest, AChosenRepeatEndBeforeAMovedStartCountsAsTheStart)
{
    EventForm form = newOn(QDate(2025, 3, 12));
    form.toggleRepeat();
    form.repeatUntil = QDate(2025, 3, 20);
    // The start passes the chosen end of 20 March, so only the start's own date is left to count.
    form.pickStartDate(QDate(2025, 4, 1));
    EXPECT_EQ(form.effectiveUntil(), QDate(2025, 4, 1));
    EXPECT_EQ(form.countLine(), u"처음 일정을 포함해 모두 1개의 일정이 만들어져요"_s);
    const std::optional<Event> built = form.build({}, u"first"_s);
    ASSERT_TRUE(built);
    EXPECT_EQ(form.series(*built, [] { return newEventId(); }), std::nullopt) << "one date is stored alone";
}

TEST(EventFormTest, WeekdaysStartAtTheStartsWeekdayAndTheLastOneStays)
{
    EventForm form = newOn(QDate(2025, 3, 12)); // a Wednesday
    form.toggleRepeat();
    EXPECT_EQ(form.repeat, RepeatKind::weekly);
    EXPECT_EQ(form.effectiveWeekdays(), QSet<int>{3});
    form.toggleWeekday(3);
    EXPECT_EQ(form.effectiveWeekdays(), QSet<int>{3}) << "the last weekday cannot be removed";
    // With Friday (5) added, Wednesday (3) is no longer the last weekday and can go.
    form.toggleWeekday(5);
    form.toggleWeekday(3);
    EXPECT_EQ(form.effectiveWeekdays(), QSet<int>{5});
    form.toggleRepeat();
    form.toggleRepeat();
    EXPECT_EQ(form.effectiveWeekdays(), QSet<int>{5}) << "weekdays outlive turning the repeat off";
}

TEST(EventFormTest, ADailyRepeatOverAYearMakesAHundredCopiesOfOneSeries)
{
    EventForm form = newOn(QDate(2025, 3, 12));
    form.repeat = RepeatKind::daily;
    form.repeatUntil = QDate(2026, 3, 12);
    // 12 March 2025 to 12 March 2026 is 366 dates, so the line names the limit instead of the
    // count.
    EXPECT_EQ(form.countLine(), u"최대 100개까지 만들어요"_s);
    const std::optional<Event> built = form.build({}, u"first"_s);
    int made = 0;
    // The counter shows the order in which ids are drawn: id-1 for the series, id-2 for the second
    // copy. The first copy keeps the id given to build.
    const std::optional<QList<Event>> copies = form.series(*built, [&made] { return u"id-%1"_s.arg(++made); });
    ASSERT_TRUE(copies);
    ASSERT_EQ(copies->size(), 100);
    EXPECT_EQ(copies->front().id, u"first"_s);
    EXPECT_EQ(copies->front().seriesId, u"id-1"_s);
    EXPECT_EQ(copies->at(1).id, u"id-2"_s);
    for (const Event &copy : *copies)
        EXPECT_EQ(copy.seriesId, u"id-1"_s);
    // The hundredth copy is 99 days on: 19 to 31 March, 30 to 30 April, 31 to 31 May and 19 to 19
    // June.
    EXPECT_EQ(copies->back().startAt.date(), QDate(2025, 6, 19));
}

TEST(EventFormTest, AnAllDayRepeatFromADayWithoutMidnightBeginsEveryCopyWithItsDay)
{
    // Where the clock skips midnight, 9 March 2025 begins at 01:00; the days after it at 00:00.
    EventForm form = newOn(QDate(2025, 3, 9));
    form.repeat = RepeatKind::daily;
    form.repeatUntil = QDate(2025, 3, 11);
    EXPECT_EQ(form.countLine(), u"처음 일정을 포함해 모두 3개의 일정이 만들어져요"_s);
    const std::optional<Event> built = form.build({}, u"first"_s);
    ASSERT_TRUE(built);
    EXPECT_EQ(built->startAt, dayStart(QDate(2025, 3, 9)));
    const std::optional<QList<Event>> copies = form.series(*built, [] { return newEventId(); });
    ASSERT_TRUE(copies);
    ASSERT_EQ(copies->size(), 3);
    for (qsizetype i = 0; i < copies->size(); ++i) {
        const QDate day = QDate(2025, 3, 9).addDays(i);
        EXPECT_EQ(copies->at(i).startAt, dayStart(day)) << i;
        // An all-day event ends at the beginning of its last day, not of the day after, so a
        // one-day copy has equal start and end.
        EXPECT_EQ(copies->at(i).endAt, dayStart(day)) << i;
        EXPECT_TRUE(copies->at(i).allDay);
        EXPECT_EQ(copies->at(i).days().first, day);
        EXPECT_EQ(copies->at(i).days().last, day);
    }
}

TEST(EventFormTest, ChecksTitleAndTimesAndBuildsAllDayPeriods)
{
    // Spaces alone count as no title.
    EventForm blank = newOn(QDate(2025, 5, 3), u"   "_s);
    EXPECT_EQ(blank.build({}, u"x"_s), std::nullopt);
    EXPECT_EQ(blank.titleError, u"제목을 입력해 주세요"_s);

    EventForm period = newOn(QDate(2025, 5, 3));
    period.togglePeriod();
    period.pickEndDate(QDate(2025, 5, 5));
    const std::optional<Event> allDay = period.build({}, u"x"_s);
    ASSERT_TRUE(allDay);
    EXPECT_TRUE(allDay->allDay);
    EXPECT_EQ(allDay->startAt, localWallClock(QDate(2025, 5, 3), QTime(0, 0)));
    EXPECT_EQ(allDay->endAt, localWallClock(QDate(2025, 5, 5), QTime(0, 0)));
    EXPECT_EQ(period.dateLine(), u"5월 3일 – 5월 5일"_s);

    EventForm timed = newOn(QDate(2025, 5, 3));
    timed.timeEnabled = true;
    timed.startTime = QTime(10, 0);
    timed.endTime = QTime(10, 0);
    EXPECT_TRUE(timed.build({}, u"x"_s)) << "an end equal to the start is accepted";
    timed.endTime = QTime(9, 0);
    EXPECT_EQ(timed.build({}, u"x"_s), std::nullopt);
    EXPECT_EQ(timed.dateError, u"끝나는 시간이 시작보다 빨라요"_s);
    // Picking a date clears the error at once, although 09:00 is still before 10:00.
    timed.pickStartDate(QDate(2025, 5, 4));
    EXPECT_EQ(timed.dateError, std::nullopt);
}

TEST(EventFormTest, TheTagWritesTheHalfOfTheDayOnceWhenBothTimesShareIt)
{
    EventForm form = newOn(QDate(2025, 5, 3));
    EXPECT_EQ(form.tagText(), u"하루 종일"_s);
    form.timeEnabled = true;
    // The form's preset 9:00 to 10:00 lies within the morning; 11:00 to 13:00 below crosses noon
    // and needs both halves.
    EXPECT_EQ(form.tagText(), u"오전 9:00 – 10:00"_s);
    form.startTime = QTime(11, 0);
    form.endTime = QTime(13, 0);
    EXPECT_EQ(form.tagText(), u"오전 11:00 – 오후 1:00"_s);
}

TEST(EventFormTest, ATimeRangeOnALaterDayTurnsThePeriodOnAndTheStartDateStays)
{
    EventForm form = newOn(QDate(2025, 5, 3));
    form.takeTimeRange({.start = localWallClock(QDate(2025, 5, 3), QTime(22, 0)),
                        .end = localWallClock(QDate(2025, 5, 4), QTime(1, 0))});
    EXPECT_TRUE(form.timeEnabled);
    EXPECT_TRUE(form.periodEnabled);
    EXPECT_EQ(form.startDate, QDate(2025, 5, 3));
    EXPECT_EQ(form.endDate, QDate(2025, 5, 4));
    form.pickStartDate(QDate(2025, 5, 2));
    EXPECT_EQ(form.endDate, QDate(2025, 5, 4)) << "with the period on the end moves only when before the start";
}

TEST(EventFormTest, AThemeNoLongerListedIsDropped)
{
    EventForm form = newOn(QDate(2025, 5, 3));
    form.themeId = u"gone"_s;
    const EventTheme kept{.id = u"kept"_s, .name = u"일"_s, .colorValue = 0xFF336699};
    // build looks the id up in the themes it is given, so an event never carries the id missing
    // from that list.
    EXPECT_EQ(form.build({kept}, u"x"_s)->themeId, std::nullopt);
    form.themeId = u"kept"_s;
    EXPECT_EQ(form.build({kept}, u"x"_s)->themeId, u"kept"_s);
}

TEST(EventFormTest, AnEditedSeriesMemberKeepsItsIdSeriesAndRunTimes)
{
    Event member{.id = u"m1"_s,
                 .title = u"수업"_s,
                 .startAt = localWallClock(QDate(2025, 5, 3), QTime(9, 30)),
                 .endAt = localWallClock(QDate(2025, 5, 3), QTime(11, 0)),
                 .done = true,
                 .seriesId = u"s1"_s};
    EventForm form = EventForm::forEvent(member);
    EXPECT_TRUE(form.timeEnabled);
    EXPECT_EQ(form.startTime, QTime(9, 30));
    form.repeat = RepeatKind::daily;
    // The id passed here is for new events; the member's own m1 wins over it.
    const std::optional<Event> built = form.build({}, u"unused"_s);
    ASSERT_TRUE(built);
    EXPECT_EQ(built->id, u"m1"_s);
    EXPECT_EQ(built->seriesId, u"s1"_s);
    EXPECT_TRUE(built->done);
    EXPECT_EQ(form.series(*built, [] { return newEventId(); }), std::nullopt) << "an edit writes that one event";
}

} // namespace
} // namespace velto
