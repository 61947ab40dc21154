/*
 * Checks the one-line status shown for a friend, worked out from that friend's entries and a given
 * current time. A visible running entry is named, otherwise an all-day entry or the latest end
 * still ahead makes the friend busy, and with none of these the friend is free. The expected clock
 * texts are written out by hand, so the time wording is tested along with the choice of rule.
 */
#include "models/friend_status.h"

#include "support/test_values.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using test::at;

// Entries of 14 April 2026 unless said otherwise.
QDateTime today(int h, int min = 0)
{
    return at(2026, 4, 14, h, min);
}

Event timed(const QString &title, const QDateTime &start, const QDateTime &end)
{
    return Event{.id = title, .title = title, .startAt = start, .endAt = end};
}

// Both ends are the same moment, so it is the flag that makes the entry fill the day.
Event allDayOn(const QDateTime &day)
{
    return Event{.id = u"all-day"_s, .title = u"휴가"_s, .startAt = day, .endAt = day, .allDay = true};
}

// The event is taken by value, so one entry can be reused with different visibilities. A start
// time without an end time is what marks it as running.
Event running(Event event, EventVisibility visibility = EventVisibility::everyone)
{
    event.visibility = visibility;
    event.startedAt = event.startAt;
    return event;
}

FriendStatus busyUntil(const QString &clock)
{
    return {FriendStatusKind::busy, clock + u"까지 바쁨"_s};
}

TEST(FriendTodayStatus, RulesInOrder)
{
    struct Case {
        const char *name;
        QList<Event> entries;
        QDateTime now;
        FriendStatus expected;
    };
    const Event workout = timed(u"운동"_s, today(13), today(15));
    Event doneAllDay = allDayOn(today(0));
    doneAllDay.done = true;
    // The planned end, 17:00, is still ahead at 14:00, but the run was closed at 13:30. The
    // expected status is therefore free and not busy until five.
    Event endedRun = running(timed(u"회의"_s, today(13), today(17)));
    endedRun.endedAt = today(13, 30);

    // A running entry that is hidden or has no title is not named, but its planned end still makes
    // the friend busy. Running does not depend on the plan: the 09:00 to 10:00 entry is still
    // named at 14:00. An end equal to the current time has passed, an entry yet to begin counts
    // already, and an end after midnight is shown as midnight.
    const Case cases[] = {
        {"nothing", {}, today(14), FriendStatus::freeToday()},
        {"running and visible", {running(workout)}, today(14), {FriendStatusKind::running, u"운동 하는 중"_s}},
        {"running but busy only", {running(workout, EventVisibility::busyOnly)}, today(14), busyUntil(u"오후 3시"_s)},
        {"running but private", {running(workout, EventVisibility::private_)}, today(14), busyUntil(u"오후 3시"_s)},
        {"running without a title",
         {running(timed(QString(), today(13), today(16)))},
         today(14),
         busyUntil(u"오후 4시"_s)},
        {"first running entry wins",
         {running(timed(u"독서"_s, today(9), today(10))), running(workout)},
         today(14),
         {FriendStatusKind::running, u"독서 하는 중"_s}},
        {"latest end of today",
         {timed(u"b"_s, today(17), today(18, 30)), timed(u"a"_s, today(14), today(15))},
         today(14),
         busyUntil(u"오후 6시 30분"_s)},
        {"every end has passed",
         {timed(u"b"_s, today(17), today(18, 30)), timed(u"a"_s, today(14), today(15))},
         today(19),
         FriendStatus::freeToday()},
        {"ends exactly now", {timed(u"a"_s, today(13), today(14))}, today(14), FriendStatus::freeToday()},
        {"all day beats timed",
         {timed(u"a"_s, today(14), today(15)), allDayOn(today(0))},
         today(14),
         FriendStatus::busyAllDay()},
        {"done all day does not count",
         {doneAllDay, timed(u"a"_s, today(14), today(15))},
         today(14),
         busyUntil(u"오후 3시"_s)},
        {"finished run does not count", {endedRun}, today(14), FriendStatus::freeToday()},
        {"another day does not count",
         {allDayOn(at(2026, 4, 15)), timed(u"a"_s, at(2026, 4, 13, 9), at(2026, 4, 13, 23))},
         today(14),
         FriendStatus::freeToday()},
        {"through midnight", {timed(u"밤"_s, today(23), at(2026, 4, 15, 1))}, today(22), busyUntil(u"자정"_s)},
        {"from yesterday into today",
         {timed(u"밤샘"_s, at(2026, 4, 13, 20), today(10))},
         today(9),
         busyUntil(u"오전 10시"_s)},
        // 8 March 2026 loses an hour in the zone with daylight saving; the end is still shown as the
        // clock reads it.
        {"day with a clock change",
         {timed(u"a"_s, at(2026, 3, 8, 14), at(2026, 3, 8, 15)),
          timed(u"b"_s, at(2026, 3, 8, 17), at(2026, 3, 8, 18, 30))},
         at(2026, 3, 8, 14),
         busyUntil(u"오후 6시 30분"_s)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(friendTodayStatus(c.entries, c.now), c.expected) << c.name;
}

// The text alone does not decide equality: the last check pairs the free wording with the busy
// kind and expects a difference.
TEST(FriendStatusEquality, ComparesKindAndTextAndHashesAlike)
{
    EXPECT_EQ(FriendStatus::busyAllDay(), (FriendStatus{FriendStatusKind::busy, u"오늘 하루 종일 바쁨"_s}));
    EXPECT_EQ(FriendStatus::freeToday(), (FriendStatus{FriendStatusKind::free, u"오늘 비어 있어요"_s}));
    EXPECT_EQ(qHash(FriendStatus::busyAllDay(), 7), qHash(FriendStatus::busyAllDay(), 7));
    EXPECT_NE(FriendStatus::busyAllDay(), FriendStatus::freeToday());
    EXPECT_NE(FriendStatus::freeToday(), (FriendStatus{FriendStatusKind::busy, u"오늘 비어 있어요"_s}));
}

} // namespace
} // namespace velto
