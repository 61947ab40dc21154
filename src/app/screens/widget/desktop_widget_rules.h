#pragma once

#include "models/birthday.h"
#include "models/event.h"

#include <QDate>
#include <QList>
#include <QString>

// What the desktop widget's card shows, worked out without widgets.
namespace velto {

// The card turns see-through below this opacity: shadows, heavier weights and ink labels.
inline constexpr double seeThroughBelow = 0.5;
[[nodiscard]] bool isSeeThrough(double opacity);

// The day number of the grid's cell in `row` and `column` (Sunday 0) for a month whose 1st has
// `lead` blank days before it; below 1 or above the month's days the cell is empty.
[[nodiscard]] int gridDayNumber(int row, int column, int lead);

// The day's entries: all-day ones first, each kind by start.
[[nodiscard]] QList<Event> eventsOnDay(const QList<Event> &events, const QDate &day);

// "일정 2개 · 메모", "일정 1개", "메모" or empty.
[[nodiscard]] QString dayCountText(qsizetype eventCount, bool hasMemo);

// "하루 종일", or the start and end as "오후 3:00 – 오후 4:30".
[[nodiscard]] QString eventLineSubtitle(const Event &event);

// "3월 5일 목요일".
[[nodiscard]] QString widgetDayTitle(const QDate &day);

// "widget-cell-2026-3-5": numbers without leading zeros.
[[nodiscard]] QString widgetCellKey(const QDate &day);

// One key per birthday line, "widget-birthday-" and the name; a name met again gets its place in
// the list after it, so two friends of one name keep their own lines.
[[nodiscard]] QStringList birthdayLineKeys(const QList<BirthdayEntry> &entries);

// The opacity as a whole percent, "94%".
[[nodiscard]] QString opacityPercentText(double opacity);

} // namespace velto
