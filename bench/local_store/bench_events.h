#pragma once

#include "models/event.h"

#include <QList>

namespace velto::bench {

// Events as a calendar holds them: every column filled in some rows, starts scattered so that the
// listed order differs from the order of saving. The same count always gives the same events.
[[nodiscard]] QList<Event> storedEvents(int count);

// `count` copies of one repeated evening event on consecutive days, sharing `seriesId`.
[[nodiscard]] QList<Event> repeatedEvent(const QString &seriesId, int count);

} // namespace velto::bench
