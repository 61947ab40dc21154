#pragma once

#include <QDate>
#include <QDateTime>

namespace velto {

// The local date-time `minutes` wall-clock minutes after the date's 00:00. Minutes past the day
// (or before it) roll into the neighbouring days; a time skipped by a clock change moves forward
// past the gap, so the result is always a valid date-time.
[[nodiscard]] QDateTime localDateTime(const QDate &date, qint64 minutes);

// The local date-time that reads `time` on `date`. A time skipped by a clock change moves
// forward past the gap by as much as it lies inside it; of a time the clock shows twice, the
// earlier. So the result is always valid, and the same on every call.
[[nodiscard]] QDateTime localWallClock(const QDate &date, const QTime &time);

// The first moment of the day: its 00:00, the earlier one where the clock goes back over
// midnight, the end of the gap (01:00) where it skips midnight.
[[nodiscard]] QDateTime dayStart(const QDate &date);

// Wall-clock minute of the day the date-time reads, 0..1439; seconds are dropped.
[[nodiscard]] int minuteOfDay(const QDateTime &dateTime);

} // namespace velto
