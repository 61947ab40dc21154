#pragma once

#include "models/event.h"
#include "models/friend.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QString>

// What a friend's calendar shows of the entries the friend service lets the user see.
namespace velto {

// The friend's own colour, else the one the palette gives the friend.
[[nodiscard]] QColor friendCalendarColor(const Friendship &friendship);

// The entries of the month that occur on the day, earliest start first.
[[nodiscard]] QList<Event> friendDayEvents(const QList<Event> &monthEvents, const QDate &day);

// "하루 종일", "HH:mm – HH:mm", or across days "HH:mm 부터" on the first day and "HH:mm 까지" on
// the others, in 24-hour time.
[[nodiscard]] QString friendEventTimeText(const Event &event, const QDate &shownDay);

// Started and not yet ended; a busy-only entry never tells.
[[nodiscard]] bool friendEventRunning(const Event &event);

} // namespace velto
