/*
 * Tallies a day's entries in one pass; an entry whose theme is missing from the given themes still
 * counts in the totals, but under no theme.
 */
#include "day_event_counts.h"

#include <QSet>

namespace velto {

DayEventCounts DayEventCounts::of(const QList<Event> &events, const QList<EventTheme> &themes)
{
    QSet<QString> known;
    for (const EventTheme &theme : themes)
        known.insert(theme.id);
    DayEventCounts counts;
    for (const Event &event : events) {
        ++counts.total;
        if (event.done)
            ++counts.done;
        if (event.themeId && known.contains(*event.themeId))
            ++counts.perTheme[*event.themeId];
    }
    return counts;
}

} // namespace velto
