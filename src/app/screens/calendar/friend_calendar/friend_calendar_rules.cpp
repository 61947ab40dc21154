/*
 * Picks the friend's colour, selects and orders a day's entries, and words their times, keeping no
 * state between calls.
 */
#include "friend_calendar_rules.h"

#include "models/korean_format.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

[[nodiscard]] QString clock(const QDateTime &moment)
{
    return koreanTime(moment.time(), u"HH:mm");
}

} // namespace

QColor friendCalendarColor(const Friendship &friendship)
{
    return friendship.color.value_or(friendColorFor(friendship.otherId));
}

QList<Event> friendDayEvents(const QList<Event> &monthEvents, const QDate &day)
{
    QList<Event> events;
    std::copy_if(monthEvents.begin(), monthEvents.end(), std::back_inserter(events),
                 [&day](const Event &event) { return event.occursOn(day); });
    // Entries that start at the same moment keep the order they have in the month.
    std::stable_sort(events.begin(), events.end(),
                     [](const Event &a, const Event &b) { return a.startAt < b.startAt; });
    return events;
}

QString friendEventTimeText(const Event &event, const QDate &shownDay)
{
    if (event.allDay)
        return u"하루 종일"_s;
    if (event.startAt.date() == event.endAt.date())
        return clock(event.startAt) + u" – "_s + clock(event.endAt);
    if (shownDay == event.startAt.date())
        return clock(event.startAt) + u" 부터"_s;
    // A middle day lands here too: an entry from 22:00 on 3 May to 09:00 on 5 May reads "22:00 부터"
    // on the 3rd and "09:00 까지" on both the 4th and the 5th.
    return clock(event.endAt) + u" 까지"_s;
}

bool friendEventRunning(const Event &event)
{
    return event.visibility != EventVisibility::busyOnly && event.startedAt && !event.endedAt;
}

} // namespace velto
