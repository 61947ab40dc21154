#include "event.h"

namespace velto {

EventRunState Event::runState() const
{
    if (!startedAt)
        return EventRunState::idle;
    return endedAt ? EventRunState::ended : EventRunState::running;
}

bool Event::occursOn(const QDateTime &day) const
{
    const QDate asked = day.date();
    // Local dates are cheap to read, the exact rule's local midnights are not: only entries whose
    // dates reach the day need it.
    if (asked < startAt.date() || endAt.date() < asked)
        return false;
    const DaySpan span = days();
    return span.first <= asked && asked <= span.last;
}

DaySpan Event::days() const
{
    DaySpan span{.first = dateOnly(startAt).date(), .last = dateOnly(endAt).date()};
    // A timed entry that ends exactly at midnight does not occupy the day it ends on.
    if (!allDay && endAt > startAt && endAt == dateOnly(endAt))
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

QDateTime dateOnly(const QDateTime &dateTime)
{
    return QDateTime(dateTime.date(), QTime(0, 0), Qt::LocalTime);
}

} // namespace velto
