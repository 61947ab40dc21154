/*
 * Checks conversions between dates, minutes and local times around clock changes. The tests run in
 * whatever zone is set: helpers report the skipped or repeated half hour on a date, and where
 * there is none an ordinary time takes its place.
 */
#include "models/local_time.h"
#include "support/test_values.h"

#include <gtest/gtest.h>

namespace velto {
namespace {

using test::at;

// Minutes may be negative or exceed a day: 1500 is one day and an hour, and -1441 is one day and a
// minute back, 23:59 two dates earlier.
TEST(LocalDateTime, RollsMinutesIntoNeighbouringDays)
{
    const std::tuple<QDate, qint64, QDateTime> cases[] = {
        {QDate(2026, 3, 3), 0, at(2026, 3, 3)},        {QDate(2026, 3, 3), 615, at(2026, 3, 3, 10, 15)},
        {QDate(2026, 3, 3), 1440, at(2026, 3, 4)},     {QDate(2026, 12, 31), 1500, at(2027, 1, 1, 1)},
        {QDate(2026, 3, 1), -60, at(2026, 2, 28, 23)}, {QDate(2026, 3, 1), -1441, at(2026, 2, 27, 23, 59)},
    };
    for (const auto &[date, minutes, expected] : cases) {
        const QDateTime result = localDateTime(date, minutes);
        EXPECT_EQ(result, expected) << minutes;
        // Comparing two QDateTime values compares moments, so a result in UTC would pass the check
        // above.
        EXPECT_EQ(result.timeSpec(), Qt::LocalTime);
    }
}

TEST(LocalDateTime, TimeSkippedByAClockChangeMovesPastTheGap)
{
    const QDate springForward(2026, 3, 8);
    const std::optional<QTime> skipped = test::skippedHalfHour(springForward);
    const QTime asked = skipped.value_or(QTime(2, 30));
    const QDateTime result = localDateTime(springForward, asked.msecsSinceStartOfDay() / 60000);
    ASSERT_TRUE(result.isValid());
    // A time inside the gap moves on by the length of the gap, one hour, rather than stopping at
    // its edge.
    EXPECT_EQ(result.time(), skipped ? asked.addSecs(3600) : asked);
    EXPECT_EQ(result.date(), springForward);
}

TEST(LocalWallClock, KeepsSecondsAndMillisecondsAcrossTheGap)
{
    const QDate springForward(2026, 3, 8);
    const std::optional<QTime> skipped = test::skippedHalfHour(springForward);
    // Adds 15.25 seconds, which a conversion through whole minutes would lose.
    const QTime inGap = skipped.value_or(QTime(2, 30)).addMSecs(15250);
    const QDateTime result = localWallClock(springForward, inGap);
    ASSERT_TRUE(result.isValid());
    EXPECT_EQ(result.timeSpec(), Qt::LocalTime);
    EXPECT_EQ(result.time(), skipped ? inGap.addSecs(3600) : inGap);
    EXPECT_EQ(localWallClock(QDate(2026, 3, 3), QTime(9, 7, 3)), at(2026, 3, 3, 9, 7, 3));
}

TEST(LocalWallClock, ATimeShownTwiceIsReadTheFirstTimeOnEveryCall)
{
    const QDate fallBack(2026, 11, 1);
    const QTime repeated = test::repeatedHalfHour(fallBack).value_or(QTime(1, 30));
    // On the day before, the old offset still applies, and the first of two equal readings has
    // that same offset.
    const int offsetBefore = QDateTime(fallBack.addDays(-1), repeated, Qt::LocalTime).offsetFromUtc();
    // The C library's last conversion sways which reading Qt takes; either kind comes first here.
    for (const int sway : {0, 1, 2}) {
        (void)QDateTime(fallBack, repeated, Qt::OffsetFromUTC, offsetBefore - 3600 * sway).toLocalTime();
        (void)QDateTime(fallBack.addDays(sway), QTime(12, 0), Qt::LocalTime).offsetFromUtc();
        const QDateTime result = localWallClock(fallBack, repeated);
        EXPECT_EQ(result.date(), fallBack) << sway;
        EXPECT_EQ(result.time(), repeated) << sway;
        // Both readings share date and time, so the offset alone shows which was taken.
        EXPECT_EQ(result.offsetFromUtc(), offsetBefore) << sway;
    }
}

TEST(DayStart, TheFirstMomentOfTheDay)
{
    // Where the clock changes at midnight, the spring days have no 00:00 and the autumn days two.
    const QDate days[] = {QDate(2025, 3, 9),  QDate(2025, 11, 2), QDate(2026, 3, 8),
                          QDate(2026, 11, 1), QDate(2026, 3, 3),  QDate(2026, 12, 31)};
    // Going over the dates again shows that conversions made in between do not change the answer.
    for (int round = 0; round < 3; ++round) {
        for (const QDate &day : days) {
            const QDateTime start = dayStart(day);
            ASSERT_TRUE(start.isValid()) << day.toString(Qt::ISODate).toStdString();
            EXPECT_EQ(start.timeSpec(), Qt::LocalTime);
            EXPECT_EQ(start.date(), day) << day.toString(Qt::ISODate).toStdString();
            // Where midnight comes twice, one second before the second is still the same date, so
            // this fails unless the first is returned.
            EXPECT_EQ(start.addSecs(-1).date(), day.addDays(-1)) << day.toString(Qt::ISODate).toStdString();
            // A skipped 00:30 means that the hour after midnight is missing and the day opens at
            // 01:00. An empty optional compares unequal and leaves 00:00.
            EXPECT_EQ(start.time(), test::skippedHalfHour(day) == QTime(0, 30) ? QTime(1, 0) : QTime(0, 0));
        }
    }
}

// Seconds are cut and not rounded, so 10:15:59 stays 615. The last minute of a day is 1439.
TEST(MinuteOfDay, ReadsTheWallClockWithoutSeconds)
{
    EXPECT_EQ(minuteOfDay(at(2026, 3, 3)), 0);
    EXPECT_EQ(minuteOfDay(at(2026, 3, 3, 10, 15, 59)), 615);
    EXPECT_EQ(minuteOfDay(at(2026, 3, 3, 23, 59)), 1439);
}

} // namespace
} // namespace velto
