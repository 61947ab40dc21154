/*
 * Builds repeatable calendars for the free-day benchmarks. Both generators draw a day, a start
 * minute and a length from a seeded QRandomGenerator, and entryAt turns them into an event.
 */
#include "month_data.h"

#include "models/local_time.h"

#include <QRandomGenerator>

using namespace Qt::Literals::StringLiterals;

namespace velto::bench {

namespace {

Event entryAt(const QString &id, const QDate &day, int startMinute, int minutes)
{
    const QDateTime start = localDateTime(day, startMinute);
    return Event{.id = id, .title = id, .startAt = start, .endAt = start.addSecs(minutes * 60LL)};
}

} // namespace

QList<Event> ownCalendar(const QDate &month, int count)
{
    QRandomGenerator random(7);
    const QDate first = month.addYears(-1);
    // For March 2026 the days run from 2025-03-01 up to but excluding 2027-03-01, 730 in all.
    const int span = static_cast<int>(first.daysTo(first.addYears(2)));
    QList<Event> events;
    events.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QDate day = first.addDays(random.bounded(span));
        // Upper bounds are exclusive: the latest start is 21:59 and the longest entry 120 minutes,
        // so it ends by 23:59.
        Event event = entryAt(u"own-%1"_s.arg(i), day, random.bounded(6 * 60, 22 * 60), random.bounded(60, 121));
        event.allDay = i % 20 == 0;
        events.append(event);
    }
    return events;
}

QList<Event> friendMonth(const QDate &month, int count, quint32 seed)
{
    QRandomGenerator random(seed);
    // Unlike ownCalendar, this accepts any day of the month.
    const QDate first(month.year(), month.month(), 1);
    const int days = first.daysInMonth();
    QList<Event> events;
    events.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QDate day = first.addDays(random.bounded(days));
        events.append(
            entryAt(u"friend-%1-%2"_s.arg(seed).arg(i), day, random.bounded(7 * 60, 22 * 60), random.bounded(30, 91)));
    }
    return events;
}

} // namespace velto::bench
