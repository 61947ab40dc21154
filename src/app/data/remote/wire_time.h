#pragma once

#include "models/micro_date_time.h"

#include <QDateTime>
#include <QString>

namespace velto {

// The two encodings of times on the wire. Event, photo, plan and card times travel as the
// wall clock they read, without a zone, so that an event at 09:00 stays at 09:00 whatever zone
// a device is in; stamps of when something happened travel as UTC moments.

// "YYYY-MM-DDTHH:MM:SS" from the date-time's own fields: no fraction, no zone.
[[nodiscard]] QString wallClock(const QDateTime &dateTime);

// Local time that reads the text's date and time. A zone designator at the end ("Z", "+09",
// "+0900", "+09:00") is dropped, never applied: servers append one to zone-less columns.
// Throws std::invalid_argument for a text that is no ISO-8601 date and time.
[[nodiscard]] QDateTime parseWallClock(const QString &text);

// "YYYY-MM-DDTHH:MM:SS.mmmZ" of the moment in UTC, with three more digits of microseconds
// when it has any.
[[nodiscard]] QString utcStamp(const MicroDateTime &moment);

// The text's date and time taken as UTC, whatever zone designator it ends with, in local time.
// Throws std::invalid_argument as parseWallClock.
[[nodiscard]] MicroDateTime parseUtcWallClock(const QString &text);

// The moment the text names, honouring its zone designator (none means local time), in local
// time. Throws std::invalid_argument as parseWallClock.
[[nodiscard]] MicroDateTime parseMoment(const QString &text);

// The moment the text names, honouring its zone designator, where none means UTC, in local
// time: the server's stamps of chat rooms. Throws std::invalid_argument as parseWallClock.
[[nodiscard]] MicroDateTime parseUtcMoment(const QString &text);

} // namespace velto
