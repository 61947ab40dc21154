#include "day_buckets.h"

#include <algorithm>

namespace velto {

bool showsBefore(const Event &a, const Event &b)
{
    if (a.allDay != b.allDay)
        return a.allDay;
    return a.startAt < b.startAt;
}

DayBuckets::DayBuckets(const QList<Event> &events, const QDate &first, const QDate &last)
    : m_first(first), m_last(last), m_days(static_cast<std::size_t>(std::max<qint64>(0, first.daysTo(last) + 1)))
{
    // Only the entries that touch the span are sorted: a month of a full store is a small share.
    QList<const Event *> sorted;
    for (const Event &event : events) {
        if (event.startAt.date() <= last && event.endAt.date() >= first)
            sorted.append(&event);
    }
    std::stable_sort(sorted.begin(), sorted.end(), [](const Event *a, const Event *b) { return showsBefore(*a, *b); });
    for (const Event *event : sorted) {
        // Worked out once an entry: a date-time for each of its days costs a time-zone lookup.
        const DaySpan span = event->days();
        const QDate to = std::min(span.last, last);
        for (QDate day = std::max(span.first, first); day <= to; day = day.addDays(1))
            m_days[static_cast<std::size_t>(first.daysTo(day))].append(*event);
    }
}

const QList<Event> &DayBuckets::on(const QDate &day) const
{
    static const QList<Event> none;
    if (!spans(day))
        return none;
    return m_days[static_cast<std::size_t>(m_first.daysTo(day))];
}

QList<Event> filteredByTheme(const QList<Event> &events, const std::optional<QString> &themeId)
{
    if (!themeId)
        return events;
    QList<Event> kept;
    for (const Event &event : events) {
        if (event.themeId == themeId)
            kept.append(event);
    }
    return kept;
}

} // namespace velto
