/*
 * Checks the arithmetic behind an event's start and end: the values derived from a range, making
 * one from a day and a minute, editing either side, and the Korean labels for lengths and day
 * offsets. The edit functions take a range and a minute of the day and give a new range with an
 * optional notice, and expectEdit() checks all three parts. Minutes count from midnight, with 1440
 * for the midnight that follows, and results are wall-clock times whatever the zone does. veltoNow
 * is a clock shared by the whole program, so the test that replaces it has to put it back.
 */
#include "models/time_range.h"
#include "support/test_values.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using test::at;

TimeRange range(const QDateTime &start, const QDateTime &end)
{
    return TimeRange{.start = start, .end = end};
}

TEST(TimeRangeValues, DerivedMinutesAndDays)
{
    // 22:15 is 22 × 60 + 15 = 1335 and 01:30:59 is 90, as the seconds are dropped. From 3 to 5
    // March is two dates, although little more than 27 hours pass.
    const TimeRange overnight = range(at(2026, 3, 3, 22, 15), at(2026, 3, 5, 1, 30, 59));
    EXPECT_EQ(overnight.startMinuteOfDay(), 1335);
    EXPECT_EQ(overnight.endMinuteOfDay(), 90);
    EXPECT_EQ(overnight.endDayOffset(), 2);

    EXPECT_EQ(range(at(2026, 3, 3, 10), at(2026, 3, 3, 10, 0, 59)).durationMinutes(), 0);
    EXPECT_EQ(range(at(2026, 3, 3, 10), at(2026, 3, 3, 11, 30, 59)).durationMinutes(), 90);
    EXPECT_EQ(range(at(2026, 3, 3, 10), at(2026, 3, 3, 10)).endDayOffset(), 0);
}

TEST(TimeRangeValues, DayOffsetCountsCalendarDatesOverClockChanges)
{
    // 22 or 23 hours pass in zones with daylight saving, yet the end is on the next date.
    EXPECT_EQ(range(at(2026, 3, 7, 12), at(2026, 3, 8, 11)).endDayOffset(), 1);
    // Less than 25 hours lie between these clock times, but two midnights do, and the offset
    // counts those.
    EXPECT_EQ(range(at(2026, 10, 31, 23, 30), at(2026, 11, 2, 0, 15)).endDayOffset(), 2);
}

TEST(TimeRangeFromStart, OneHourFromTheMinute)
{
    struct Case {
        const char *name;
        QDate day;
        int minute;
        QDateTime start;
        QDateTime end;
        qint64 endDayOffset;
    };
    // 1410 is 23:30, so the hour ends on the next date. With 1440 the start itself moves to 4
    // March, and the offset is counted from there, so it is 0. An end at exactly midnight already
    // belongs to the next date and gives 1.
    const Case cases[] = {
        {"morning", QDate(2026, 3, 3), 540, at(2026, 3, 3, 9), at(2026, 3, 3, 10), 0},
        {"crosses midnight", QDate(2026, 3, 3), 1410, at(2026, 3, 3, 23, 30), at(2026, 3, 4, 0, 30), 1},
        {"1440 is the following midnight", QDate(2026, 3, 3), 1440, at(2026, 3, 4), at(2026, 3, 4, 1), 0},
        {"month end", QDate(2026, 2, 28), 1380, at(2026, 2, 28, 23), at(2026, 3, 1), 1},
    };
    for (const Case &c : cases) {
        const TimeRange r = TimeRange::fromStart(c.day, c.minute);
        EXPECT_EQ(r.start, c.start) << c.name;
        EXPECT_EQ(r.end, c.end) << c.name;
        EXPECT_EQ(r.endDayOffset(), c.endDayOffset) << c.name;
    }
}

TEST(TimeRangeFromStart, OpensAtTheNextHourOfTheClock)
{
    const auto systemClock = veltoNow;
    veltoNow = [] { return at(2026, 3, 3, 9, 41, 12); };
    // The clock is read once, so that the date and the minute come from the same moment.
    const QDateTime now = veltoNow();
    const TimeRange r = TimeRange::fromStart(now.date(), nextHourMinuteOfDay(now));
    // Restored before the checks, so that a failing one cannot leave the fixed time behind for
    // other tests.
    veltoNow = systemClock;
    EXPECT_EQ(r.start, at(2026, 3, 3, 10));
    EXPECT_EQ(r.end, at(2026, 3, 3, 11));
    // The real clock is back; a few seconds are allowed because the two times are read one after
    // the other.
    EXPECT_LE(qAbs(veltoNow().secsTo(QDateTime::currentDateTime())), 5);
}

TEST(NextHourMinuteOfDay, NextFullHour)
{
    // A full hour that has just begun counts as passed, so 09:00 gives 10:00. From 23:00 on the
    // result wraps to 0, not 1440, and says nothing about the date having changed.
    const std::pair<QTime, int> cases[] = {
        {QTime(9, 0), 600}, {QTime(9, 59, 59), 600}, {QTime(0, 0), 60}, {QTime(23, 0), 0}, {QTime(23, 30), 0},
    };
    for (const auto &[time, expected] : cases)
        EXPECT_EQ(nextHourMinuteOfDay(QDateTime(QDate(2026, 3, 3), time)), expected) << time.toString().toStdString();
}

// One finished edit with what it should have given. The edit is made while the table is built, so
// the loop only compares.
struct EditCase {
    const char *name;
    TimeRangeEdit edit;
    QDateTime start;
    QDateTime end;
    bool noticed;
};

void expectEdit(const EditCase &c)
{
    EXPECT_EQ(c.edit.range.start, c.start) << c.name;
    EXPECT_EQ(c.edit.range.end, c.end) << c.name;
    // Without an adjustment the notice has to be absent, not merely empty.
    const std::optional<QString> notice =
        c.noticed ? std::optional(u"끝 시간을 시작 + 1시간으로 맞췄어요"_s) : std::nullopt;
    EXPECT_EQ(c.edit.notice, notice) << c.name;
}

TEST(SetStartMinute, KeepsOrMovesTheEnd)
{
    const TimeRange tenToEleven = range(at(2026, 3, 3, 10), at(2026, 3, 3, 11));
    const TimeRange overnight = range(at(2026, 3, 3, 22), at(2026, 3, 4, 1, 30));
    // The end must come after the start. 660 is 11:00, the end itself, so the end moves to 12:00
    // and the notice tells so; 1425 is 23:45, which carries the end over to 00:45 the next day.
    // With the last argument true the length is kept instead: 22:00 to 01:30 is 210 minutes, so a
    // start at 23:00 ends at 02:30 without a notice.
    const EditCase cases[] = {
        {"end stays", setStartMinute(tenToEleven, 630, false), at(2026, 3, 3, 10, 30), at(2026, 3, 3, 11), false},
        {"start reaches the end", setStartMinute(tenToEleven, 660, false), at(2026, 3, 3, 11), at(2026, 3, 3, 12),
         true},
        {"start passes the end", setStartMinute(tenToEleven, 1425, false), at(2026, 3, 3, 23, 45),
         at(2026, 3, 4, 0, 45), true},
        {"keep duration", setStartMinute(tenToEleven, 900, true), at(2026, 3, 3, 15), at(2026, 3, 3, 16), false},
        {"keep duration earlier", setStartMinute(tenToEleven, 30, true), at(2026, 3, 3, 0, 30), at(2026, 3, 3, 1, 30),
         false},
        {"keep duration overnight", setStartMinute(overnight, 1380, true), at(2026, 3, 3, 23), at(2026, 3, 4, 2, 30),
         false},
        {"start stays on its own date", setStartMinute(overnight, 60, false), at(2026, 3, 3, 1), at(2026, 3, 4, 1, 30),
         false},
    };
    for (const EditCase &c : cases)
        expectEdit(c);
}

TEST(SetEndMinute, KeepsTheEndAfterTheStart)
{
    const TimeRange tenToEleven = range(at(2026, 3, 3, 10), at(2026, 3, 3, 11));
    const TimeRange overnight = range(at(2026, 3, 3, 22), at(2026, 3, 4, 1));
    // The minute applies to the date the end already has: 120 on the overnight range is 02:00 on 4
    // March. An end at or before the start becomes the start plus one hour, with a notice, but an
    // end just five minutes after it is accepted.
    const EditCase cases[] = {
        {"equal to the start", setEndMinute(tenToEleven, 600), at(2026, 3, 3, 10), at(2026, 3, 3, 11), true},
        {"before the start", setEndMinute(tenToEleven, 540), at(2026, 3, 3, 10), at(2026, 3, 3, 11), true},
        {"five minutes", setEndMinute(tenToEleven, 605), at(2026, 3, 3, 10), at(2026, 3, 3, 10, 5), false},
        {"end keeps its own date", setEndMinute(overnight, 120), at(2026, 3, 3, 22), at(2026, 3, 4, 2), false},
        {"1440 on its own date", setEndMinute(tenToEleven, 1440), at(2026, 3, 3, 10), at(2026, 3, 4), false},
    };
    for (const EditCase &c : cases)
        expectEdit(c);
}

TEST(ApplyDuration, EndFollowsTheStartByWallClockMinutes)
{
    struct Case {
        const char *name;
        QDateTime start;
        qint64 minutes;
        QDateTime end;
    };
    // The start keeps its seconds while the end is counted from its full minute: 10:15 plus 30 is
    // 10:45. 1500 minutes are 25 hours, so 22:00 leads to 23:00 the next day. 300 minutes from
    // 23:00 read 04:00 even where a skipped hour means that only four hours pass.
    const Case cases[] = {
        {"seconds dropped", at(2026, 3, 3, 10, 15, 45), 30, at(2026, 3, 3, 10, 45)},
        {"hour and a half", at(2026, 3, 3, 10), 90, at(2026, 3, 3, 11, 30)},
        {"into the next day", at(2026, 3, 3, 22), 1500, at(2026, 3, 4, 23)},
        {"into the next year", at(2026, 12, 31, 23, 30), 45, at(2027, 1, 1, 0, 15)},
        {"over a spring clock change", at(2026, 3, 7, 23), 300, at(2026, 3, 8, 4)},
    };
    for (const Case &c : cases) {
        // The range goes in with its end equal to its start, so the expected end can come only
        // from the minutes.
        const TimeRange r = applyDuration(range(c.start, c.start), c.minutes);
        EXPECT_EQ(r.start, c.start) << c.name;
        EXPECT_EQ(r.end, c.end) << c.name;
    }
}

TEST(DurationLabel, DaysHoursAndMinutes)
{
    // Parts that are zero are left out: 1501 is 1440 + 60 + 1 and shows all three, while 2881 is
    // two days and one minute and shows no hours. A negative length reads as zero.
    const std::pair<qint64, QString> cases[] = {
        {0, u"0분"_s},
        {-5, u"0분"_s},
        {45, u"45분"_s},
        {60, u"1시간"_s},
        {90, u"1시간 30분"_s},
        {1440, u"1일"_s},
        {1501, u"1일 1시간 1분"_s},
        {2881, u"2일 1분"_s},
    };
    for (const auto &[minutes, label] : cases)
        EXPECT_EQ(durationLabel(minutes), label) << minutes;
}

TEST(DayOffsetLabel, NextDayOrDaysLater)
{
    // The number of days appears from 2 on; 0 reads the same as 1.
    const std::pair<qint64, QString> cases[] = {
        {0, u"다음 날"_s},
        {1, u"다음 날"_s},
        {2, u"2일 뒤"_s},
        {10, u"10일 뒤"_s},
    };
    for (const auto &[days, label] : cases)
        EXPECT_EQ(dayOffsetLabel(days), label) << days;
}

} // namespace
} // namespace velto
