/*
 * Makes the entries the calendar benchmarks store and prints their timings. Apart from its random
 * id, an entry follows from its day and index alone, so two seeds of one size differ only in ids.
 */
#include "month_entries.h"

#include <QUuid>

using namespace Qt::Literals::StringLiterals;

namespace velto::bench {

Event entryOn(const QDate &day, int index)
{
    const QDateTime start(day, QTime(8 + index % 10, (index * 7) % 60));
    Event event{.id = QUuid::createUuid().toString(QUuid::WithoutBraces),
                .title = u"일정 %1"_s.arg(index),
                .startAt = start,
                .endAt = start.addSecs(3600)};
    event.done = index % 3 == 0;
    // Ten indexes share a series: 300, 310 and so on to 390 get series-3.
    if (index % 10 == 0)
        event.seriesId = u"series-%1"_s.arg(index / 100);
    return event;
}

QList<Event> seededEntries(int count, const QDate &month)
{
    QList<Event> events;
    events.reserve(count);
    for (int index = 0; index < kInMonth; ++index)
        events.append(entryOn(month.addDays(index % month.daysInMonth()), index));
    const QDate first(month.year() - 10, 1, 1);
    for (int index = kInMonth; index < count; ++index) {
        // 37 and 7,300 share no factor, so the days repeat only after 7,300 indexes.
        QDate day = first.addDays((index * 37) % (365 * 20));
        // Moved out, March to May, so that the shown month keeps exactly kInMonth entries.
        if (day.year() == month.year() && day.month() == month.month())
            day = day.addMonths(2);
        events.append(entryOn(day, index));
    }
    return events;
}

void report(QTextStream &out, const QString &what, const Samples &samples, std::optional<double> aim)
{
    out << what << ": median " << samples.median() << " ms, min " << samples.min() << " ms, max " << samples.max()
        << " ms over " << samples.size() << " runs";
    if (aim)
        out << " (aim: under " << *aim << " ms)";
    out << Qt::endl;
}

} // namespace velto::bench
