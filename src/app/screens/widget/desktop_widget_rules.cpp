/*
 * Pure functions that turn dates, events and birthdays into the order, texts and keys the widget
 * draws; none keeps state between calls.
 */
#include "desktop_widget_rules.h"

#include "models/korean_format.h"
#include "screens/calendar/day_buckets.h"

#include <QSet>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

bool isSeeThrough(double opacity)
{
    return opacity < seeThroughBelow;
}

// With `lead` 3, row 0 column 3 gives 0 + 3 - 3 + 1 = 1, while column 2 gives 0, an empty cell.
int gridDayNumber(int row, int column, int lead)
{
    return row * 7 + column - lead + 1;
}

QList<Event> eventsOnDay(const QList<Event> &events, const QDate &day)
{
    QList<Event> onDay;
    std::copy_if(events.cbegin(), events.cend(), std::back_inserter(onDay),
                 [&day](const Event &event) { return event.occursOn(day); });
    // Stable, so entries that showsBefore() ranks as equal keep the order they came in.
    std::stable_sort(onDay.begin(), onDay.end(), showsBefore);
    return onDay;
}

QString dayCountText(qsizetype eventCount, bool hasMemo)
{
    QStringList parts;
    if (eventCount > 0)
        parts.append(u"일정 %1개"_s.arg(eventCount));
    if (hasMemo)
        parts.append(u"메모"_s);
    return parts.join(u" · "_s);
}

QString eventLineSubtitle(const Event &event)
{
    if (event.allDay)
        return u"하루 종일"_s;
    return koreanTime(event.startAt.time(), u"a h:mm") + u" – "_s + koreanTime(event.endAt.time(), u"a h:mm");
}

QString widgetDayTitle(const QDate &day)
{
    return koreanDate(day, u"M월 d일 EEEE");
}

QString widgetCellKey(const QDate &day)
{
    return u"widget-cell-%1-%2-%3"_s.arg(day.year()).arg(day.month()).arg(day.day());
}

QStringList birthdayLineKeys(const QList<BirthdayEntry> &entries)
{
    QStringList keys;
    QSet<QString> seen;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QString key = u"widget-birthday-"_s + entries.at(i).name;
        // For the names A, B, A the third key gets its index: "widget-birthday-A-2", while the
        // first two stay plain.
        keys.append(seen.contains(key) ? u"%1-%2"_s.arg(key).arg(i) : key);
        seen.insert(keys.last());
        seen.insert(key);
    }
    return keys;
}

QString opacityPercentText(double opacity)
{
    // Rounds to the nearest whole number instead of cutting off: 0.936 becomes "94%".
    return u"%1%"_s.arg(std::lround(opacity * 100));
}

} // namespace velto
