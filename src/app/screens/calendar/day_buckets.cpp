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
        const QDate from = std::max(event->startAt.date(), first);
        const QDate to = std::min(event->endAt.date(), last);
        for (QDate day = from; day <= to; day = day.addDays(1)) {
            if (event->occursOn(QDateTime(day, QTime(0, 0))))
                m_days[static_cast<std::size_t>(first.daysTo(day))].append(*event);
        }
    }
}

const QList<Event> &DayBuckets::on(const QDate &day) const
{
    static const QList<Event> none;
    if (!day.isValid() || day < m_first || day > m_last)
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
