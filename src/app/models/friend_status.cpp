/*
 * Picks the one status shown for a friend's day. A first pass over the entries stops at the first
 * running one that qualifies; without one, a second pass notes whether an all-day entry is open
 * and which timed entry ends last, and the text is built from that. Titles go into the text only
 * for running entries.
 */
#include "friend_status.h"

#include "free_day.h"

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kMinutesPerDay = 24 * 60;

std::optional<FriendStatus> runningStatus(const QList<Event> &entries)
{
    for (const Event &entry : entries) {
        if (entry.visibility == EventVisibility::everyone && entry.runState() == EventRunState::running &&
            !entry.title.isEmpty())
            return FriendStatus{FriendStatusKind::running, entry.title + u" 하는 중"_s};
    }
    return std::nullopt;
}

// Wall-clock minutes of the day, so that a day with a clock change still shows the end as written;
// an end on a later day counts as midnight.
int minuteOfToday(const QDate &today, const QDateTime &end)
{
    if (end.date() > today)
        return kMinutesPerDay;
    // Whole minutes, seconds dropped: an end at 18:30:45 gives 1110.
    return end.time().msecsSinceStartOfDay() / 60000;
}

} // namespace

FriendStatus FriendStatus::busyAllDay()
{
    return {FriendStatusKind::busy, u"오늘 하루 종일 바쁨"_s};
}

FriendStatus FriendStatus::freeToday()
{
    return {FriendStatusKind::free, u"오늘 비어 있어요"_s};
}

size_t qHash(const FriendStatus &status, size_t seed) noexcept
{
    // Mixes in the same two fields that equality compares, so equal statuses hash alike.
    return qHashMulti(seed, static_cast<int>(status.kind), status.text);
}

FriendStatus friendTodayStatus(const QList<Event> &entries, const QDateTime &now)
{
    if (std::optional<FriendStatus> running = runningStatus(entries))
        return *running;

    const QDate today = now.date();
    bool allDayBusy = false;
    // Stays empty when no open timed entry of today ends after now; an end exactly at now no
    // longer counts. At 14:00, ends at 15:00 and 18:30 leave 18:30.
    std::optional<QDateTime> latestEnd;
    for (const Event &entry : entries) {
        if (!entry.occursOn(today) || entry.done || entry.runState() == EventRunState::ended)
            continue;
        if (entry.allDay)
            allDayBusy = true;
        else if (entry.endAt > now && (!latestEnd || entry.endAt > *latestEnd))
            latestEnd = entry.endAt;
    }
    if (allDayBusy)
        return FriendStatus::busyAllDay();
    if (!latestEnd)
        return FriendStatus::freeToday();
    return {FriendStatusKind::busy, koreanClock(minuteOfToday(today, *latestEnd)) + u"까지 바쁨"_s};
}

} // namespace velto
