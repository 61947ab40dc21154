#pragma once

#include "models/event.h"

#include <QDate>
#include <QList>

namespace velto::bench {

// The user's own calendar: `count` entries of one to two hours spread over the two years around
// the month, with an all-day entry every twentieth, in a fixed pseudo-random order.
[[nodiscard]] QList<Event> ownCalendar(const QDate &month, int count);

// One friend's month: `count` entries of half an hour to an hour and a half between 07:00 and
// 23:00 on the month's days, different for each seed.
[[nodiscard]] QList<Event> friendMonth(const QDate &month, int count, quint32 seed);

} // namespace velto::bench
