#pragma once

#include "models/day_photo.h"
#include "models/event.h"
#include "support/test_values.h"

#include <QUuid>

#include <optional>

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

[[nodiscard]] inline DayPhoto plainPhoto(const QDateTime &day, const QDateTime &createdAt)
{
    return DayPhoto{.id = newId(), .day = day, .fileName = newId() + QStringLiteral(".jpg"), .createdAt = createdAt};
}

} // namespace velto::test
