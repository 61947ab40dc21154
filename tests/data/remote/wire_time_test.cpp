/*
 * Checks the texts in which date-times travel, in both directions. Two writers are covered, one
 * for plain clock readings and one for UTC stamps, and four parsers that differ in how they treat
 * a zone in the text. Two of them drop it and take the fields as local time or as UTC; the other
 * two honour it and fall back to local time or UTC when there is none. Whichever rule applies, the
 * result is expected in local time. Expected values come from utc() and at(), so the cases hold in
 * whatever zone the machine runs.
 */
#include "data/remote/wire_time.h"
#include "support/test_records.h"
#include "support/test_values.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using test::at;

// Gives a fixed moment that does not depend on the machine's zone, unlike the local times from
// at().
QDateTime utc(int year, int month, int day, int hour, int minute = 0, int second = 0, int ms = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, ms), Qt::UTC);
}

TEST(WallClock, WritesTheDateTimesOwnFieldsWithoutFractionOrZone)
{
    // The 250 ms of the first case are cut off, and the year 987 is padded to four digits so that
    // the text keeps its fixed width.
    const std::pair<QDateTime, const char *> cases[] = {
        {at(2025, 3, 5, 9, 7, 3).addMSecs(250), "2025-03-05T09:07:03"},
        {at(987, 11, 30, 23, 59, 59), "0987-11-30T23:59:59"},
        {at(2026, 1, 1), "2026-01-01T00:00:00"},
        // A UTC date-time is written as it reads, not moved into local time.
        {utc(2025, 3, 5, 22, 30), "2025-03-05T22:30:00"},
    };
    for (const auto &[time, expected] : cases)
        EXPECT_EQ(wallClock(time), QString::fromLatin1(expected)) << expected;
}

TEST(ParseWallClock, DropsAnyZoneDesignatorAndReadsLocalTime)
{
    // All of these must give the same clock reading. If the zone counted, the +09:00 and -05:00
    // texts would lie 14 hours apart.
    const char *texts[] = {
        "2025-03-05T09:07:03",      "2025-03-05T09:07:03Z",   "2025-03-05T09:07:03+09:00", "2025-03-05T09:07:03-05:00",
        "2025-03-05T09:07:03+0900", "2025-03-05T09:07:03+09", "2025-03-05 09:07:03+00",    "2025-03-05T09:07:03.000",
    };
    for (const char *text : texts) {
        const QDateTime read = parseWallClock(QString::fromLatin1(text));
        EXPECT_EQ(read, at(2025, 3, 5, 9, 7, 3)) << text;
        // QDateTime compares moments, so a result in UTC could still pass the check above; its
        // time spec has to be looked at separately.
        EXPECT_EQ(read.timeSpec(), Qt::LocalTime) << text;
    }
    // Missing seconds count as zero, and a single fraction digit means tenths, so .5 is 500 ms.
    EXPECT_EQ(parseWallClock(u"2025-03-05T09:07"_s), at(2025, 3, 5, 9, 7));
    EXPECT_EQ(parseWallClock(u"2025-03-05T09:07:03.5"_s), at(2025, 3, 5, 9, 7, 3).addMSecs(500));
}

TEST(ParseWallClock, ReadsBackWhatWallClockWrote)
{
    // Whole seconds only: wallClock drops the fraction, so a time with milliseconds would not come
    // back equal.
    for (const QDateTime &time : {at(2025, 3, 5, 9, 7, 3), at(987, 1, 2, 3, 4, 5), at(2026, 12, 31, 23, 59, 59)})
        EXPECT_EQ(parseWallClock(wallClock(time)), time) << wallClock(time).toStdString();
}

TEST(ParseWallClock, ATimeSkippedByAClockChangeMovesPastTheGap)
{
    // Whether the clocks change on this day depends on the machine's zone. With a gap, a skipped
    // 02:30 has to come back as 03:30; without one, 02:30 is an ordinary time and stays as it is.
    const std::optional<QTime> skipped = test::skippedHalfHour(QDate(2026, 3, 8));
    const QTime asked = skipped.value_or(QTime(2, 30));
    const QDateTime read = parseWallClock(u"2026-03-08T"_s + asked.toString(u"HH:mm:ss"_s));
    ASSERT_TRUE(read.isValid());
    EXPECT_EQ(read.time(), skipped ? asked.addSecs(3600) : asked);
}

TEST(ParseWallClock, RefusesTextsThatAreNoDateAndTime)
{
    // Near misses are refused too: a date without a time, 30 February, hour 25, a space before the
    // offset and a lower-case z.
    const char *texts[] = {
        "",
        "2025-03-05",
        "tomorrow",
        "2025-02-30T09:00:00",
        "2025-03-05T25:00:00",
        "2025-03-05T09:07:03 +09:00",
        "2025-03-05T09:07:03z",
        "infinity",
        "05.03.2025 09:07",
    };
    for (const char *text : texts)
        EXPECT_THROW((void)parseWallClock(QString::fromLatin1(text)), std::invalid_argument) << text;
}

TEST(UtcStamp, WritesTheMomentInUtcWithMillisecondsAndMicrosecondsWhenThereAreAny)
{
    // The fraction has three digits, or six once there are extra microseconds: 250 ms and 456 µs
    // give .250456, and 7 µs alone give .000007. In the last case 09:00 at nine hours ahead of UTC
    // is midnight UTC.
    const std::pair<MicroDateTime, const char *> cases[] = {
        {utc(2025, 3, 5, 9, 7, 3, 250), "2025-03-05T09:07:03.250Z"},
        {utc(2025, 3, 5, 9, 7, 3), "2025-03-05T09:07:03.000Z"},
        {MicroDateTime(utc(2025, 3, 5, 9, 7, 3, 250), 456), "2025-03-05T09:07:03.250456Z"},
        {MicroDateTime(utc(2025, 3, 5, 9, 7, 3), 7), "2025-03-05T09:07:03.000007Z"},
        {utc(987, 1, 2, 3, 4, 5), "0987-01-02T03:04:05.000Z"},
        {QDateTime(QDate(2025, 3, 5), QTime(9, 0), Qt::OffsetFromUTC, 9 * 3600), "2025-03-05T00:00:00.000Z"},
    };
    for (const auto &[moment, expected] : cases)
        EXPECT_EQ(utcStamp(moment), QString::fromLatin1(expected)) << expected;
    // Local times are converted first.
    const QDateTime local = at(2025, 7, 1, 9);
    EXPECT_EQ(utcStamp(local), utcStamp(local.toUTC()));
    EXPECT_EQ(parseMoment(utcStamp(local)), local);
}

TEST(ParseUtcWallClock, TakesTheDateAndTimeAsUtcWhateverZoneTheTextNames)
{
    // The one moment that all the texts below must give, whether they say +09:00, -0500, Z or
    // nothing.
    const MicroDateTime midnightUtc = MicroDateTime(utc(2025, 3, 5, 0)).toLocalTime();
    for (const char *text : {"2025-03-05T00:00:00+00:00", "2025-03-05T00:00:00+09:00", "2025-03-05T00:00:00Z",
                             "2025-03-05T00:00:00", "2025-03-05T00:00:00.000-0500"}) {
        const MicroDateTime read = parseUtcWallClock(QString::fromLatin1(text));
        EXPECT_EQ(read, midnightUtc) << text;
        EXPECT_EQ(read.dateTime().timeSpec(), Qt::LocalTime) << text;
    }
}

TEST(ParseUtcWallClock, KeepsMicroseconds)
{
    // The first three fraction digits become milliseconds and the next three the extra
    // microseconds. Shorter fractions are filled up with zeros, so .1 is 100 ms, and further
    // digits are cut off, not rounded: .1234567891 gives 123 and 456, not 457.
    const struct {
        const char *text;
        int ms;
        int extra;
    } cases[] = {
        {"2025-03-05T00:00:00.123456+00:00", 123, 456},
        {"2025-03-05T00:00:00.1+00:00", 100, 0},
        {"2025-03-05T00:00:00.000001Z", 0, 1},
        {"2025-03-05T00:00:00.1234567891Z", 123, 456},
    };
    for (const auto &c : cases) {
        const MicroDateTime read = parseUtcWallClock(QString::fromLatin1(c.text));
        EXPECT_EQ(read, MicroDateTime(utc(2025, 3, 5, 0, 0, 0, c.ms), c.extra)) << c.text;
        EXPECT_EQ(read.extraMicroseconds(), c.extra) << c.text;
    }
    const MicroDateTime stamp(utc(2025, 3, 5, 9, 7, 3, 250), 456);
    EXPECT_EQ(parseUtcWallClock(utcStamp(stamp)), stamp);
}

TEST(ParseMoment, HonoursTheZoneDesignatorAndReadsLocalTimeWithoutOne)
{
    // The cases with an offset name midnight UTC in different ways: 09:00 at +09:00, 19:00 of the
    // day before at -05:00 and 05:30 at +0530. The last text has no zone, so its 09:00 is local.
    const std::pair<const char *, QDateTime> cases[] = {
        {"2025-03-05T09:00:00+09:00", utc(2025, 3, 5, 0)},
        {"2025-03-05T00:00:00Z", utc(2025, 3, 5, 0)},
        {"2025-03-04T19:00:00-05:00", utc(2025, 3, 5, 0)},
        {"2025-03-05T05:30:00+0530", utc(2025, 3, 5, 0)},
        {"2025-03-05T00:00:00.250+00:00", utc(2025, 3, 5, 0, 0, 0, 250)},
        {"2025-03-05T09:00:00", at(2025, 3, 5, 9)},
    };
    for (const auto &[text, expected] : cases) {
        const MicroDateTime read = parseMoment(QString::fromLatin1(text));
        EXPECT_EQ(read, expected) << text;
        EXPECT_EQ(read.dateTime().timeSpec(), Qt::LocalTime) << text;
    }
    EXPECT_THROW((void)parseMoment(u"2025-03-05"_s), std::invalid_argument);
}

TEST(ParseUtcMoment, HonoursTheZoneDesignatorAndReadsUtcWithoutOne)
{
    // Here the text without a zone is midnight UTC, where parseMoment would take it as local
    // midnight. A two-digit offset and a space in place of the T are accepted as well.
    const std::pair<const char *, MicroDateTime> cases[] = {
        {"2025-03-05T09:00:00+09:00", utc(2025, 3, 5, 0)},
        {"2025-03-05T09:00:00+09", utc(2025, 3, 5, 0)},
        {"2025-03-04T19:00:00-0500", utc(2025, 3, 5, 0)},
        {"2025-03-05T00:00:00Z", utc(2025, 3, 5, 0)},
        {"2025-03-05T00:00:00", utc(2025, 3, 5, 0)},
        {"2025-03-05 00:00:00.123456", MicroDateTime(utc(2025, 3, 5, 0, 0, 0, 123), 456)},
    };
    for (const auto &[text, expected] : cases) {
        const MicroDateTime read = parseUtcMoment(QString::fromLatin1(text));
        EXPECT_EQ(read, expected) << text;
        EXPECT_EQ(read.dateTime().timeSpec(), Qt::LocalTime) << text;
    }
    EXPECT_THROW((void)parseUtcMoment(u"어제"_s), std::invalid_argument);
}

} // namespace
} // namespace velto
