#pragma once

#include "models/event.h"
#include "models/event_theme.h"

#include <QHash>
#include <QList>
#include <QString>

namespace velto {

// The counts of a day's entries before the theme filter: for the summary, the "전체" pill and the
// theme pills.
struct DayEventCounts {
    int total = 0;
    int done = 0;
    // Entries per theme id, only for ids of the given themes.
    QHash<QString, int> perTheme;

    [[nodiscard]] static DayEventCounts of(const QList<Event> &events, const QList<EventTheme> &themes);
    [[nodiscard]] int countOf(const QString &themeId) const { return perTheme.value(themeId, 0); }

    friend bool operator==(const DayEventCounts &, const DayEventCounts &) = default;
};

} // namespace velto
