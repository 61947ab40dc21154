/*
 * Checks a date and time that adds 0 to 999 microseconds to the milliseconds of a QDateTime: how
 * they carry, convert, compare and hash.
 */
#include "models/micro_date_time.h"
#include "support/test_records.h"
#include "support/test_values.h"

#include <QSet>

#include <gtest/gtest.h>

namespace velto {
namespace {

using test::at;

const QDateTime kUtcNoon(QDate(2025, 3, 5), QTime(12, 0, 0, 250), Qt::UTC);

TEST(MicroDateTime, AQDateTimeIsOneWithoutExtraMicroseconds)
{
    const MicroDateTime time = at(2025, 3, 5, 9, 7, 3);
    EXPECT_EQ(time.dateTime(), at(2025, 3, 5, 9, 7, 3));
    EXPECT_EQ(time.dateTime().timeSpec(), Qt::LocalTime);
    EXPECT_EQ(time.extraMicroseconds(), 0);
    EXPECT_FALSE(MicroDateTime().isValid());
}

TEST(MicroDateTime, MicrosecondsCarryIntoMilliseconds)
{
    // The extra part is kept in 0 to 999 by rounding down, also for negative sums. 400 + 1600
    // gives 2000, two whole milliseconds and no rest; 0 - 1 borrows a millisecond, so 250 becomes
    // 249 with 999 left. The last two rows add nothing and show that out-of-range extras given at
    // construction are carried too.
    const struct {
        int extra;
        qint64 added;
        QTime time;
        int expectedExtra;
    } cases[] = {
        {0, 1, QTime(12, 0, 0, 250), 1},       {999, 1, QTime(12, 0, 0, 251), 0},
        {400, 1'600, QTime(12, 0, 0, 252), 0}, {0, -1, QTime(12, 0, 0, 249), 999},
        {5, 999'995, QTime(12, 0, 1, 250), 0}, {1'500, 0, QTime(12, 0, 0, 251), 500},
        {-1, 0, QTime(12, 0, 0, 249), 999},
    };
    for (const auto &c : cases) {
        const MicroDateTime result = MicroDateTime(kUtcNoon, c.extra).addMicroseconds(c.added);
        EXPECT_EQ(result.dateTime().time(), c.time) << c.extra << " + " << c.added;
        EXPECT_EQ(result.extraMicroseconds(), c.expectedExtra) << c.extra << " + " << c.added;
        EXPECT_EQ(result.dateTime().timeSpec(), Qt::UTC);
    }
}

TEST(MicroDateTime, CountsMicrosecondsSinceTheEpochBothWays)
{
    // Values before the epoch need the same rounding down: -1500 is millisecond -2 plus 500, not
    // -1 minus 500.
    for (const qint64 micros : {qint64(0), qint64(1), qint64(-1), qint64(1'741'176'000'250'456), qint64(-1'500)}) {
        const MicroDateTime time = MicroDateTime::fromMicrosecondsSinceEpoch(micros, Qt::UTC);
        EXPECT_EQ(time.toMicrosecondsSinceEpoch(), micros);
        EXPECT_GE(time.extraMicroseconds(), 0);
        EXPECT_LT(time.extraMicroseconds(), 1000);
    }
    EXPECT_EQ(MicroDateTime::fromMicrosecondsSinceEpoch(0, Qt::LocalTime).dateTime().timeSpec(), Qt::LocalTime);
}

TEST(MicroDateTime, ComparesMomentsToTheMicrosecond)
{
    const MicroDateTime base(kUtcNoon, 10);
    EXPECT_LT(base, base.addMicroseconds(1));
    EXPECT_GT(base, base.addMicroseconds(-1));
    // The same moment in another zone is equal, as QDateTime has it.
    EXPECT_EQ(base, base.toLocalTime());
    EXPECT_EQ(qHash(base), qHash(base.toLocalTime()));
    EXPECT_EQ(base.toLocalTime().dateTime().timeSpec(), Qt::LocalTime);
    EXPECT_EQ(base.toLocalTime().extraMicroseconds(), 10);
    // An invalid time sorts before a valid one and equals another invalid one.
    EXPECT_LT(MicroDateTime(), base);
    EXPECT_EQ(MicroDateTime(), MicroDateTime());
    // base and its UTC form are one moment, so three inserts leave two entries.
    const QSet<MicroDateTime> distinct{base, base.addMicroseconds(1), base.toUTC()};
    EXPECT_EQ(distinct.size(), 2);
}

TEST(MicroDateTime, TheClockIsInUtc)
{
    // QDateTime stops at milliseconds, so both bounds get one millisecond of slack; without it a
    // reading within the same millisecond could fail.
    const MicroDateTime before = QDateTime::currentDateTimeUtc().addMSecs(-1);
    const MicroDateTime now = MicroDateTime::currentDateTimeUtc();
    EXPECT_EQ(now.dateTime().timeSpec(), Qt::UTC);
    EXPECT_LT(before, now);
    EXPECT_LE(now, QDateTime::currentDateTimeUtc().addMSecs(1));
}

} // namespace
} // namespace velto
