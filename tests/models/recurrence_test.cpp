/*
 * Checks how a repeat rule becomes a list of calendar dates, and how an entry is copied onto each
 * of them. repeatDates() puts the start first and adds the dates that fit the rule, up to and
 * including until, but no more than 100 in all. copyToDate() then moves an entry to one date under
 * a new id and series id. Both work with calendar dates and wall-clock times rather than elapsed
 * seconds, so a clock change inside a run must not shift anything. The last test chains the two.
 */
#include "models/local_time.h"
#include "models/recurrence.h"
#include "support/test_values.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using test::at;

TEST(RepeatKindLabels, EveryKindHasItsKoreanLabel)
{
    const std::pair<RepeatKind, QString> cases[] = {
        {RepeatKind::none, u"반복 안 함"_s}, {RepeatKind::daily, u"매일"_s},  {RepeatKind::weekly, u"매주"_s},
        {RepeatKind::monthly, u"매월"_s},    {RepeatKind::yearly, u"매년"_s},
    };
    for (const auto &[kind, label] : cases)
        EXPECT_EQ(kind.label(), label);
    // A kind made without a value is none, so a rule that sets nothing does not repeat.
    EXPECT_EQ(RepeatKind().label(), u"반복 안 함"_s);
}

TEST(RepeatKindLabels, EditorOffersFourChoicesInOrder)
{
    // none is a valid kind but not one of the choices; the array fixes both the content and the
    // order.
    const std::array<RepeatKind::Value, 4> expected{RepeatKind::daily, RepeatKind::weekly, RepeatKind::monthly,
                                                    RepeatKind::yearly};
    EXPECT_EQ(RepeatKind::choices, expected);
}

TEST(RepeatDates, ExpandsEachKind)
{
    struct Case {
        const char *name;
        QDate start;
        RepeatRule rule;
        QList<QDate> expected;
    };
    // Weekdays are numbered as in QDate::dayOfWeek(), from 1 for Monday to 7 for Sunday.
    const QSet<int> mondayAndWednesday{1, 3};
    // The start is kept even if it breaks the rule: a Friday stays in a Monday and Wednesday run,
    // and an until before the start still leaves one date. Months and years are counted from the
    // start and then cut to the month's length. From 31 January 2024 that gives 29 February and
    // then 31 March; stepping on from the shortened date would give 29 March. For the same reason
    // 29 February comes back in 2028.
    const Case cases[] = {
        {"none ignores a later until",
         QDate(2026, 3, 6),
         {.kind = RepeatKind::none, .until = QDate(2026, 12, 31)},
         {QDate(2026, 3, 6)}},
        {"none ignores an earlier until",
         QDate(2026, 3, 6),
         {.kind = RepeatKind::none, .until = QDate(2026, 1, 1)},
         {QDate(2026, 3, 6)}},
        {"daily across a month end, until included",
         QDate(2026, 1, 30),
         {.kind = RepeatKind::daily, .until = QDate(2026, 2, 2)},
         {QDate(2026, 1, 30), QDate(2026, 1, 31), QDate(2026, 2, 1), QDate(2026, 2, 2)}},
        {"daily across a year end",
         QDate(2025, 12, 30),
         {.kind = RepeatKind::daily, .until = QDate(2026, 1, 1)},
         {QDate(2025, 12, 30), QDate(2025, 12, 31), QDate(2026, 1, 1)}},
        {"from a spring clock change day",
         QDate(2026, 3, 8),
         {.kind = RepeatKind::daily, .until = QDate(2026, 3, 10)},
         {QDate(2026, 3, 8), QDate(2026, 3, 9), QDate(2026, 3, 10)}},
        {"until before the start",
         QDate(2026, 3, 6),
         {.kind = RepeatKind::daily, .until = QDate(2026, 3, 5)},
         {QDate(2026, 3, 6)}},
        {"weekly from a Friday on Mondays and Wednesdays",
         QDate(2026, 3, 6),
         {.kind = RepeatKind::weekly, .weekdays = mondayAndWednesday, .until = QDate(2026, 3, 18)},
         {QDate(2026, 3, 6), QDate(2026, 3, 9), QDate(2026, 3, 11), QDate(2026, 3, 16), QDate(2026, 3, 18)}},
        {"weekly with no weekdays",
         QDate(2026, 3, 6),
         {.kind = RepeatKind::weekly, .until = QDate(2026, 6, 30)},
         {QDate(2026, 3, 6)}},
        {"daily ignores weekdays",
         QDate(2026, 3, 6),
         {.kind = RepeatKind::daily, .weekdays = mondayAndWednesday, .until = QDate(2026, 3, 8)},
         {QDate(2026, 3, 6), QDate(2026, 3, 7), QDate(2026, 3, 8)}},
        {"monthly from 31 January in a leap year",
         QDate(2024, 1, 31),
         {.kind = RepeatKind::monthly, .until = QDate(2024, 5, 31)},
         {QDate(2024, 1, 31), QDate(2024, 2, 29), QDate(2024, 3, 31), QDate(2024, 4, 30), QDate(2024, 5, 31)}},
        {"monthly from 31 January in a common year",
         QDate(2025, 1, 31),
         {.kind = RepeatKind::monthly, .until = QDate(2025, 3, 31)},
         {QDate(2025, 1, 31), QDate(2025, 2, 28), QDate(2025, 3, 31)}},
        {"monthly across a year end",
         QDate(2025, 11, 15),
         {.kind = RepeatKind::monthly, .until = QDate(2026, 2, 14)},
         {QDate(2025, 11, 15), QDate(2025, 12, 15), QDate(2026, 1, 15)}},
        {"yearly from 29 February",
         QDate(2024, 2, 29),
         {.kind = RepeatKind::yearly, .until = QDate(2028, 3, 1)},
         {QDate(2024, 2, 29), QDate(2025, 2, 28), QDate(2026, 2, 28), QDate(2027, 2, 28), QDate(2028, 2, 29)}},
        {"yearly stops at until",
         QDate(2024, 6, 1),
         {.kind = RepeatKind::yearly, .until = QDate(2026, 5, 31)},
         {QDate(2024, 6, 1), QDate(2025, 6, 1)}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(repeatDates(c.start, c.rule), c.expected) << c.name;
}

TEST(RepeatDates, StopsAtOneHundredDatesCountingTheStart)
{
    struct Case {
        const char *name;
        RepeatRule rule;
        QDate start;
        QDate last;
    };
    // Each until lies well past the expected end, so the limit is what stops the run. One hundred
    // dates with the start counted are 99 steps: 1 January plus 99 days is 10 April, 15 January
    // 2026 plus 99 months (8 years and 3 months) is 15 April 2034, and 2026 plus 99 years is 2125.
    const Case cases[] = {
        {"daily", {.kind = RepeatKind::daily, .until = QDate(2026, 12, 31)}, QDate(2026, 1, 1), QDate(2026, 4, 10)},
        {"weekly on every weekday",
         {.kind = RepeatKind::weekly, .weekdays = {1, 2, 3, 4, 5, 6, 7}, .until = QDate(2026, 12, 31)},
         QDate(2026, 1, 1),
         QDate(2026, 4, 10)},
        {"monthly", {.kind = RepeatKind::monthly, .until = QDate(2100, 1, 1)}, QDate(2026, 1, 15), QDate(2034, 4, 15)},
        {"yearly", {.kind = RepeatKind::yearly, .until = QDate(2300, 1, 1)}, QDate(2026, 7, 4), QDate(2125, 7, 4)},
    };
    for (const Case &c : cases) {
        const QList<QDate> dates = repeatDates(c.start, c.rule);
        // The size is asserted because first() and last() must not be called on an empty list.
        ASSERT_EQ(dates.size(), 100) << c.name;
        EXPECT_EQ(dates.first(), c.start) << c.name;
        EXPECT_EQ(dates.last(), c.last) << c.name;
    }
}

TEST(RepeatDates, CountsCalendarDatesAcrossClockChanges)
{
    // Both the spring and the autumn change of zones with daylight saving lie inside these runs;
    // where the clock changes at midnight, 8 March has no 00:00 and 1 November two.
    const QList<QDate> daily = repeatDates(QDate(2026, 3, 1), {.kind = RepeatKind::daily, .until = QDate(2026, 11, 3)});
    // The limit ends this run on 8 June, so it crosses the spring change; the run of Sundays below
    // goes on past the autumn one.
    ASSERT_EQ(daily.size(), 100);
    for (qsizetype i = 1; i < daily.size(); ++i)
        EXPECT_EQ(daily[i - 1].addDays(1), daily[i]);
    // 1 March 2026 is a Sunday. 8 November is 252 days later, which makes 36 weeks and so 37
    // dates; 1 November is 245 days later, which puts it at index 35.
    const QList<QDate> sundays =
        repeatDates(QDate(2026, 3, 1), {.kind = RepeatKind::weekly, .weekdays = {7}, .until = QDate(2026, 11, 8)});
    ASSERT_EQ(sundays.size(), 37);
    EXPECT_EQ(sundays[1], QDate(2026, 3, 8));
    EXPECT_EQ(sundays[35], QDate(2026, 11, 1));
    EXPECT_EQ(repeatDates(QDate(2026, 3, 7), {.kind = RepeatKind::daily, .until = QDate(2026, 3, 9)}),
              (QList<QDate>{QDate(2026, 3, 7), QDate(2026, 3, 8), QDate(2026, 3, 9)}));
}

// Fills the fields that a copy has to carry over with values that are easy to recognise. Tests
// that need an all-day, finished or running entry set those fields on the result.
Event sampleEntry(const QDateTime &start, const QDateTime &end)
{
    return Event{
        .id = u"original"_s,
        .title = u"요가"_s,
        .startAt = start,
        .endAt = end,
        .allDay = false,
        .memo = u"매트 챙기기"_s,
        .visibility = EventVisibility::private_,
        .themeId = u"theme-1"_s,
    };
}

TEST(CopyToDate, KeepsTimesOfDayAndSpan)
{
    struct Case {
        const char *name;
        QDateTime start;
        QDateTime end;
        QDate date;
        QDateTime expectedStart;
        QDateTime expectedEnd;
    };
    // The time of day and the number of dates between start and end are carried over separately.
    // The overnight entry spans one date, so on 10 May it ends on 11 May at 01:30. In a zone whose
    // clock goes back on 1 November, 26 hours pass between 31 October 22:00 and 1 November 23:00;
    // adding those to 1 June 22:00 would end at midnight on 3 June instead of 23:00 on 2 June.
    const Case cases[] = {
        {"overnight", at(2026, 3, 3, 23), at(2026, 3, 4, 1, 30), QDate(2026, 5, 10), at(2026, 5, 10, 23),
         at(2026, 5, 11, 1, 30)},
        {"seconds dropped", at(2026, 3, 3, 9, 15, 45), at(2026, 3, 3, 10, 0, 30), QDate(2026, 5, 10),
         at(2026, 5, 10, 9, 15), at(2026, 5, 10, 10)},
        {"span rolls into the next month", at(2026, 3, 3), at(2026, 3, 5), QDate(2026, 4, 30), at(2026, 4, 30),
         at(2026, 5, 2)},
        {"span over a spring clock change counts dates", at(2026, 3, 8, 12), at(2026, 3, 9, 12), QDate(2026, 4, 1),
         at(2026, 4, 1, 12), at(2026, 4, 2, 12)},
        {"span over an autumn clock change counts dates", at(2026, 10, 31, 22), at(2026, 11, 1, 23), QDate(2026, 6, 1),
         at(2026, 6, 1, 22), at(2026, 6, 2, 23)},
        {"onto a clock change day", at(2026, 5, 1, 23), at(2026, 5, 2, 1, 30), QDate(2026, 3, 7), at(2026, 3, 7, 23),
         at(2026, 3, 8, 1, 30)},
    };
    for (const Case &c : cases) {
        const Event copy = copyToDate(sampleEntry(c.start, c.end), c.date, u"n"_s, u"s"_s);
        EXPECT_EQ(copy.startAt, c.expectedStart) << c.name;
        EXPECT_EQ(copy.endAt, c.expectedEnd) << c.name;
    }
}

TEST(CopyToDate, AnAllDayCopyTakesItsDaysFromTheirStart)
{
    // Where the clock skips midnight, 8 March 2026 begins at 01:00: an all-day entry made on it
    // reads 01:00, yet its copies begin as their own days do, and a copy onto it begins at 01:00.
    const QDate springForward(2026, 3, 8);
    // The end of an all-day entry is the start of the day after it, so it is also taken from
    // dayStart() and not assumed to be 00:00.
    Event entry = sampleEntry(dayStart(springForward), dayStart(springForward.addDays(1)));
    // This flag is what separates the two ways of copying. A timed entry keeps its time of day, so
    // one that reads 01:00 would be copied to 01:00 on 15 March as well.
    entry.allDay = true;
    // The three targets are an ordinary day, a day whose end falls on the autumn change, and the
    // spring change day itself.
    const std::tuple<QDate, QDateTime, QDateTime> cases[] = {
        {QDate(2026, 3, 15), dayStart(QDate(2026, 3, 15)), dayStart(QDate(2026, 3, 16))},
        {QDate(2026, 10, 31), dayStart(QDate(2026, 10, 31)), dayStart(QDate(2026, 11, 1))},
        {springForward, dayStart(springForward), dayStart(springForward.addDays(1))},
    };
    for (const auto &[date, start, end] : cases) {
        const Event copy = copyToDate(entry, date, u"n"_s, u"s"_s);
        EXPECT_EQ(copy.startAt, start) << date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(copy.endAt, end) << date.toString(Qt::ISODate).toStdString();
        // For this one-day entry days() gives the date and the day after it, so its last day is
        // not part of the entry.
        EXPECT_EQ(copy.days().first, date);
        EXPECT_EQ(copy.days().last, date.addDays(1));
    }
}

TEST(CopyToDate, TakesNewIdsAndStartsFresh)
{
    // The progress and the series are filled in here so that the checks below can tell a field
    // that was cleared from one that was never set.
    Event entry = sampleEntry(at(2026, 3, 3, 9), at(2026, 3, 3, 10));
    entry.allDay = true;
    entry.done = true;
    entry.seriesId = u"old-series"_s;
    entry.startedAt = at(2026, 3, 3, 9, 5);
    entry.endedAt = at(2026, 3, 3, 9, 50);

    const Event copy = copyToDate(entry, QDate(2026, 3, 10), u"new-id"_s, u"series"_s);
    EXPECT_EQ(copy.id, u"new-id"_s);
    EXPECT_EQ(copy.seriesId, u"series"_s);
    EXPECT_EQ(copy.title, entry.title);
    EXPECT_TRUE(copy.allDay);
    EXPECT_EQ(copy.memo, entry.memo);
    EXPECT_EQ(copy.visibility, EventVisibility::private_);
    EXPECT_EQ(copy.themeId, entry.themeId);
    // Progress belongs to the entry that was actually run: a copy is not done and has neither a
    // start nor an end of its own run.
    EXPECT_FALSE(copy.done);
    EXPECT_FALSE(copy.startedAt.has_value());
    EXPECT_FALSE(copy.endedAt.has_value());
    EXPECT_EQ(copy.runState(), EventRunState::idle);
}

TEST(CopyToDate, CopiesTheWholeSeriesTheEditorBuilds)
{
    const Event entry = sampleEntry(at(2026, 1, 31, 19), at(2026, 1, 31, 20, 30));
    // The result is 31 January, 28 February, 31 March and 30 April. The first is the entry's own
    // date, so a copy is made for that day too, not just for the repeats.
    const QList<QDate> dates =
        repeatDates(entry.startAt.date(), {.kind = RepeatKind::monthly, .until = QDate(2026, 4, 30)});
    // Only the starts are compared, so the same two ids can serve for every copy.
    QList<QDateTime> starts;
    for (const QDate &date : dates)
        starts.append(copyToDate(entry, date, u"id"_s, u"series"_s).startAt);
    EXPECT_EQ(starts,
              (QList<QDateTime>{at(2026, 1, 31, 19), at(2026, 2, 28, 19), at(2026, 3, 31, 19), at(2026, 4, 30, 19)}));
}

} // namespace
} // namespace velto
