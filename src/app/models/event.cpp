#include "event.h"

#include "local_time.h"

namespace velto {

EventRunState Event::runState() const
{
    if (!startedAt)
        return EventRunState::idle;
    return endedAt ? EventRunState::ended : EventRunState::running;
}

bool Event::occursOn(const QDate &day) const
{
    // Local dates are cheap to read, the exact rule's start of the day is not: only entries whose
    // dates reach the day need it.
    if (day < startAt.date() || endAt.date() < day)
        return false;
    const DaySpan span = days();
    return span.first <= day && day <= span.last;
}

DaySpan Event::days() const
{
    DaySpan span{.first = startAt.date(), .last = endAt.date()};
    // A timed entry that ends exactly as its last day begins does not occupy that day. One that
    // ends later on the day it starts cannot end as that day begins, and needs no look-up of when
    // the day begins.
    if (!allDay && span.last != span.first && endAt > startAt && endAt == dayStart(endAt.date()))
        span.last = span.last.addDays(-1);
    return span;
}

std::optional<qint64> Event::runMinutes(const QDateTime &now) const
{
    if (!startedAt)
        return std::nullopt;
    const QDateTime end = endedAt.value_or(now);
    if (end < *startedAt)
        return 0;
    return startedAt->msecsTo(end) / 60000;
}

} // namespace velto
