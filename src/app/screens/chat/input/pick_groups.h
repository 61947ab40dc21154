#pragma once

#include "models/event.h"
#include "models/event_theme.h"

#include <QDate>
#include <QList>

#include <optional>

namespace velto {

// The events of one colour theme on the picked day; no theme for the last group, which holds
// those without one or with a theme that no longer exists.
struct PickGroup {
    std::optional<EventTheme> theme;
    QList<Event> events;
};

// The day's events, all-day ones first and then by start, grouped by theme in the order of the
// theme list; empty groups are left out.
[[nodiscard]] QList<PickGroup> pickGroups(const QList<Event> &events, const QList<EventTheme> &themes,
                                          const QDate &day);

} // namespace velto
