#pragma once

#include <QDate>
#include <QDateTime>

namespace velto {

// The local date-time `minutes` wall-clock minutes after the date's 00:00. Minutes past the day
// (or before it) roll into the neighbouring days; a time skipped by a clock change moves forward
// past the gap, so the result is always a valid date-time.
[[nodiscard]] QDateTime localDateTime(const QDate &date, qint64 minutes);

// The local date-time that reads `time` on `date`. A time skipped by a clock change moves
// forward past the gap by as much as it lies inside it, so the result is always valid.
[[nodiscard]] QDateTime localWallClock(const QDate &date, const QTime &time);

// Wall-clock minute of the day the date-time reads, 0..1439; seconds are dropped.
[[nodiscard]] int minuteOfDay(const QDateTime &dateTime);

} // namespace velto
