#include "models/local_time.h"
#include "support/test_values.h"

#include <gtest/gtest.h>

namespace velto {
namespace {

using test::at;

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
        EXPECT_EQ(result.timeSpec(), Qt::LocalTime);
    }
}

TEST(LocalDateTime, TimeSkippedByAClockChangeMovesPastTheGap)
{
    const QDate springForward(2026, 3, 8);
    const QDateTime result = localDateTime(springForward, 150);
    ASSERT_TRUE(result.isValid());
    const bool skipped = !QDateTime(springForward, QTime(2, 30), Qt::LocalTime).isValid();
    EXPECT_EQ(result.time(), skipped ? QTime(3, 30) : QTime(2, 30));
    EXPECT_EQ(result.date(), springForward);
}

TEST(LocalWallClock, KeepsSecondsAndMillisecondsAcrossTheGap)
{
    const QDate springForward(2026, 3, 8);
    const QTime inGap(2, 30, 15, 250);
    const QDateTime result = localWallClock(springForward, inGap);
    ASSERT_TRUE(result.isValid());
    EXPECT_EQ(result.timeSpec(), Qt::LocalTime);
    const bool skipped = !QDateTime(springForward, inGap, Qt::LocalTime).isValid();
    EXPECT_EQ(result.time(), skipped ? QTime(3, 30, 15, 250) : inGap);
    EXPECT_EQ(localWallClock(QDate(2026, 3, 3), QTime(9, 7, 3)), at(2026, 3, 3, 9, 7, 3));
}

TEST(MinuteOfDay, ReadsTheWallClockWithoutSeconds)
{
    EXPECT_EQ(minuteOfDay(at(2026, 3, 3)), 0);
    EXPECT_EQ(minuteOfDay(at(2026, 3, 3, 10, 15, 59)), 615);
    EXPECT_EQ(minuteOfDay(at(2026, 3, 3, 23, 59)), 1439);
}

} // namespace
} // namespace velto
