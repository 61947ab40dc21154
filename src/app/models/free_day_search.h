#pragma once

#include "models/free_day.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// Where the calendar leads from a day that is not free for everybody.
namespace velto {

// Among the days of the month (`month[i]` is the common free time of monthFirst + i) that do not
// lie before today and are free days: the first one after `selected`, else the earliest; none
// when there is no such day.
[[nodiscard]] std::optional<QDate> nextCommonFreeDay(const QDate &monthFirst, const QList<FreeDay> &month,
                                                     const QDate &selected, const QDate &today);

// "3월 14일 금": the month, the day and the weekday's letter.
[[nodiscard]] QString freeDayJumpLabel(const QDate &day);

} // namespace velto
