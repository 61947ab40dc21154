/*
 * Builds records with fresh ids, so that a test states just the values it cares about, and makes
 * microsecond times readable in failure messages.
 */
#pragma once

#include "models/day_photo.h"
#include "models/event.h"
#include "models/micro_date_time.h"
#include "support/test_values.h"

#include <QUuid>

#include <optional>

namespace velto {

// Microsecond times print with their extra microseconds.
inline void PrintTo(const MicroDateTime &time, std::ostream *out)
{
    // This overload hides the global ones from ordinary lookup; the one for QDateTime is found
    // through its argument's namespace.
    PrintTo(time.dateTime(), out);
    if (time.extraMicroseconds() != 0)
        *out << " +" << time.extraMicroseconds() << " us";
}

} // namespace velto

// Short builders for the records tests write.
namespace velto::test {

[[nodiscard]] inline QString newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

[[nodiscard]] inline Event plainEvent(const QString &title, const QDateTime &start)
{
    return Event{.id = newId(), .title = title, .startAt = start, .endAt = start.addSecs(3600)};
}

[[nodiscard]] inline Event withRun(Event event, std::optional<QDateTime> startedAt, std::optional<QDateTime> endedAt)
{
    event.startedAt = startedAt;
    event.endedAt = endedAt;
    return event;
}

[[nodiscard]] inline DayPhoto plainPhoto(const QDate &day, const QDateTime &createdAt)
{
    // The file name gets an id of its own, so code that confuses it with the record's id does not
    // pass by chance.
    return DayPhoto{.id = newId(), .day = day, .fileName = newId() + QStringLiteral(".jpg"), .createdAt = createdAt};
}

} // namespace velto::test
