#include "models/recurrence.h"
#include "support/test_values.h"

#include <gtest/gtest.h>

namespace velto {
namespace {

using test::at;

QList<QDate> datesOf(const QList<QDateTime> &dateTimes)
{
    QList<QDate> dates;
    for (const QDateTime &dateTime : dateTimes)
        dates.append(dateTime.date());
    return dates;
}

TEST(RepeatKindLabels, EveryKindHasItsKoreanLabel)
{
    const std::pair<RepeatKind, QString> cases[] = {
        {RepeatKind::none, QStringLiteral("반복 안 함")}, {RepeatKind::daily, QStringLiteral("매일")},
        {RepeatKind::weekly, QStringLiteral("매주")},     {RepeatKind::monthly, QStringLiteral("매월")},
        {RepeatKind::yearly, QStringLiteral("매년")},
    };
    for (const auto &[kind, label] : cases)
        EXPECT_EQ(kind.label(), label);
    EXPECT_EQ(RepeatKind().label(), QStringLiteral("반복 안 함"));
}

TEST(RepeatKindLabels, EditorOffersFourChoicesInOrder)
{
    const std::array<RepeatKind::Value, 4> expected{RepeatKind::daily, RepeatKind::weekly, RepeatKind::monthly,
                                                    RepeatKind::yearly};
    EXPECT_EQ(RepeatKind::choices, expected);
}

TEST(RepeatDates, ExpandsEachKind)
{
    struct Case {
        const char *name;
        QDateTime start;
        RepeatRule rule;
        QList<QDate> expected;
    };
    const QSet<int> mondayAndWednesday{1, 3};
    const Case cases[] = {
        {"none ignores a later until",
         at(2026, 3, 6, 15, 30),
         {.kind = RepeatKind::none, .until = at(2026, 12, 31)},
         {QDate(2026, 3, 6)}},
        {"none ignores an earlier until",
         at(2026, 3, 6),
         {.kind = RepeatKind::none, .until = at(2026, 1, 1)},
         {QDate(2026, 3, 6)}},
        {"daily across a month end, until included",
         at(2026, 1, 30, 9),
         {.kind = RepeatKind::daily, .until = at(2026, 2, 2)},
         {QDate(2026, 1, 30), QDate(2026, 1, 31), QDate(2026, 2, 1), QDate(2026, 2, 2)}},
        {"daily across a year end",
         at(2025, 12, 30),
         {.kind = RepeatKind::daily, .until = at(2026, 1, 1)},
         {QDate(2025, 12, 30), QDate(2025, 12, 31), QDate(2026, 1, 1)}},
        {"until at 09:00 still includes its date",
         at(2026, 3, 1, 10),
         {.kind = RepeatKind::daily, .until = at(2026, 3, 3, 9)},
         {QDate(2026, 3, 1), QDate(2026, 3, 2), QDate(2026, 3, 3)}},
        {"until before the start",
         at(2026, 3, 6),
         {.kind = RepeatKind::daily, .until = at(2026, 3, 5, 23, 59)},
         {QDate(2026, 3, 6)}},
        {"weekly from a Friday on Mondays and Wednesdays",
         at(2026, 3, 6, 18),
         {.kind = RepeatKind::weekly, .weekdays = mondayAndWednesday, .until = at(2026, 3, 18)},
         {QDate(2026, 3, 6), QDate(2026, 3, 9), QDate(2026, 3, 11), QDate(2026, 3, 16), QDate(2026, 3, 18)}},
        {"weekly with no weekdays",
         at(2026, 3, 6),
         {.kind = RepeatKind::weekly, .until = at(2026, 6, 30)},
         {QDate(2026, 3, 6)}},
        {"daily ignores weekdays",
         at(2026, 3, 6),
         {.kind = RepeatKind::daily, .weekdays = mondayAndWednesday, .until = at(2026, 3, 8)},
         {QDate(2026, 3, 6), QDate(2026, 3, 7), QDate(2026, 3, 8)}},
        {"monthly from 31 January in a leap year",
         at(2024, 1, 31),
         {.kind = RepeatKind::monthly, .until = at(2024, 5, 31)},
         {QDate(2024, 1, 31), QDate(2024, 2, 29), QDate(2024, 3, 31), QDate(2024, 4, 30), QDate(2024, 5, 31)}},
        {"monthly from 31 January in a common year",
         at(2025, 1, 31),
         {.kind = RepeatKind::monthly, .until = at(2025, 3, 31)},
         {QDate(2025, 1, 31), QDate(2025, 2, 28), QDate(2025, 3, 31)}},
        {"monthly across a year end",
         at(2025, 11, 15),
         {.kind = RepeatKind::monthly, .until = at(2026, 2, 14)},
         {QDate(2025, 11, 15), QDate(2025, 12, 15), QDate(2026, 1, 15)}},
        {"yearly from 29 February",
         at(2024, 2, 29),
         {.kind = RepeatKind::yearly, .until = at(2028, 3, 1)},
         {QDate(2024, 2, 29), QDate(2025, 2, 28), QDate(2026, 2, 28), QDate(2027, 2, 28), QDate(2028, 2, 29)}},
        {"yearly stops at until",
         at(2024, 6, 1),
         {.kind = RepeatKind::yearly, .until = at(2026, 5, 31)},
         {QDate(2024, 6, 1), QDate(2025, 6, 1)}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(datesOf(repeatDates(c.start, c.rule)), c.expected) << c.name;
}

TEST(RepeatDates, StopsAtOneHundredDatesCountingTheStart)
{
    struct Case {
        const char *name;
        RepeatRule rule;
        QDate start;
        QDate last;
    };
    const Case cases[] = {
        {"daily", {.kind = RepeatKind::daily, .until = at(2026, 12, 31)}, QDate(2026, 1, 1), QDate(2026, 4, 10)},
        {"weekly on every weekday",
         {.kind = RepeatKind::weekly, .weekdays = {1, 2, 3, 4, 5, 6, 7}, .until = at(2026, 12, 31)},
         QDate(2026, 1, 1),
         QDate(2026, 4, 10)},
        {"monthly", {.kind = RepeatKind::monthly, .until = at(2100, 1, 1)}, QDate(2026, 1, 15), QDate(2034, 4, 15)},
        {"yearly", {.kind = RepeatKind::yearly, .until = at(2300, 1, 1)}, QDate(2026, 7, 4), QDate(2125, 7, 4)},
    };
    for (const Case &c : cases) {
        const QList<QDateTime> dates = repeatDates(QDateTime(c.start, QTime(8, 0)), c.rule);
        ASSERT_EQ(dates.size(), 100) << c.name;
        EXPECT_EQ(dates.first().date(), c.start) << c.name;
        EXPECT_EQ(dates.last().date(), c.last) << c.name;
    }
}

TEST(RepeatDates, EveryDateIsLocalMidnightAcrossClockChanges)
{
    // Both the spring and the autumn change of zones with daylight saving lie inside these runs.
    const RepeatRule rules[] = {
        {.kind = RepeatKind::daily, .until = at(2026, 11, 3)},
        {.kind = RepeatKind::weekly, .weekdays = {7}, .until = at(2026, 11, 8)},
        {.kind = RepeatKind::monthly, .until = at(2027, 12, 31)},
    };
    for (const RepeatRule &rule : rules) {
        const QList<QDateTime> dates = repeatDates(at(2026, 3, 1, 13, 45), rule);
        ASSERT_GT(dates.size(), 1);
        for (const QDateTime &date : dates) {
            EXPECT_TRUE(date.isValid());
            EXPECT_EQ(date.timeSpec(), Qt::LocalTime);
            EXPECT_EQ(date.time(), QTime(0, 0)) << date.toString(Qt::ISODate).toStdString();
        }
        for (qsizetype i = 1; i < dates.size(); ++i)
            EXPECT_LT(dates[i - 1].date(), dates[i].date());
    }
    const QList<QDateTime> daily = repeatDates(at(2026, 3, 7), {.kind = RepeatKind::daily, .until = at(2026, 3, 9)});
    EXPECT_EQ(daily, (QList<QDateTime>{at(2026, 3, 7), at(2026, 3, 8), at(2026, 3, 9)}));
}

Event sampleEntry(const QDateTime &start, const QDateTime &end)
{
    return Event{
        .id = QStringLiteral("original"),
        .title = QStringLiteral("요가"),
        .startAt = start,
        .endAt = end,
        .allDay = false,
        .memo = QStringLiteral("매트 챙기기"),
        .visibility = EventVisibility::private_,
        .themeId = QStringLiteral("theme-1"),
    };
}

TEST(CopyToDate, KeepsTimesOfDayAndSpan)
{
    struct Case {
        const char *name;
        QDateTime start;
        QDateTime end;
        QDateTime date;
        QDateTime expectedStart;
        QDateTime expectedEnd;
    };
    const Case cases[] = {
        {"overnight", at(2026, 3, 3, 23), at(2026, 3, 4, 1, 30), at(2026, 5, 10, 17), at(2026, 5, 10, 23),
         at(2026, 5, 11, 1, 30)},
        {"seconds dropped", at(2026, 3, 3, 9, 15, 45), at(2026, 3, 3, 10, 0, 30), at(2026, 5, 10),
         at(2026, 5, 10, 9, 15), at(2026, 5, 10, 10)},
        {"span rolls into the next month", at(2026, 3, 3), at(2026, 3, 5), at(2026, 4, 30), at(2026, 4, 30),
         at(2026, 5, 2)},
        {"span over a spring clock change counts dates", at(2026, 3, 8), at(2026, 3, 9), at(2026, 4, 1), at(2026, 4, 1),
         at(2026, 4, 2)},
        {"span over an autumn clock change counts dates", at(2026, 10, 31, 22), at(2026, 11, 1, 23), at(2026, 6, 1),
         at(2026, 6, 1, 22), at(2026, 6, 2, 23)},
        {"onto a clock change day", at(2026, 5, 1, 23), at(2026, 5, 2, 1, 30), at(2026, 3, 7), at(2026, 3, 7, 23),
         at(2026, 3, 8, 1, 30)},
    };
    for (const Case &c : cases) {
        const Event copy = copyToDate(sampleEntry(c.start, c.end), c.date, QStringLiteral("n"), QStringLiteral("s"));
        EXPECT_EQ(copy.startAt, c.expectedStart) << c.name;
        EXPECT_EQ(copy.endAt, c.expectedEnd) << c.name;
    }
}

TEST(CopyToDate, TakesNewIdsAndStartsFresh)
{
    Event entry = sampleEntry(at(2026, 3, 3, 9), at(2026, 3, 3, 10));
    entry.allDay = true;
    entry.done = true;
    entry.seriesId = QStringLiteral("old-series");
    entry.startedAt = at(2026, 3, 3, 9, 5);
    entry.endedAt = at(2026, 3, 3, 9, 50);

    const Event copy = copyToDate(entry, at(2026, 3, 10), QStringLiteral("new-id"), QStringLiteral("series"));
    EXPECT_EQ(copy.id, QStringLiteral("new-id"));
    EXPECT_EQ(copy.seriesId, QStringLiteral("series"));
    EXPECT_EQ(copy.title, entry.title);
    EXPECT_TRUE(copy.allDay);
    EXPECT_EQ(copy.memo, entry.memo);
    EXPECT_EQ(copy.visibility, EventVisibility::private_);
    EXPECT_EQ(copy.themeId, entry.themeId);
    EXPECT_FALSE(copy.done);
    EXPECT_FALSE(copy.startedAt.has_value());
    EXPECT_FALSE(copy.endedAt.has_value());
    EXPECT_EQ(copy.runState(), EventRunState::idle);
}

TEST(CopyToDate, CopiesTheWholeSeriesTheEditorBuilds)
{
    const Event entry = sampleEntry(at(2026, 1, 31, 19), at(2026, 1, 31, 20, 30));
    const QList<QDateTime> dates =
        repeatDates(entry.startAt, {.kind = RepeatKind::monthly, .until = at(2026, 4, 30, 23, 59)});
    QList<QDateTime> starts;
    for (const QDateTime &date : dates)
        starts.append(copyToDate(entry, date, QStringLiteral("id"), QStringLiteral("series")).startAt);
    EXPECT_EQ(starts,
              (QList<QDateTime>{at(2026, 1, 31, 19), at(2026, 2, 28, 19), at(2026, 3, 31, 19), at(2026, 4, 30, 19)}));
}

} // namespace
} // namespace velto
