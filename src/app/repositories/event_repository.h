#pragma once

#include "base/value_stream.h"
#include "models/event.h"

#include <QCoro/QCoroTask>

namespace velto {

// Events of the local store or of the signed-in user. Writes complete once stored (or
// acknowledged by the backend); nothing is retried.
class EventRepository
{
public:
    virtual ~EventRepository() = default;

    // The whole list, again after every change. The order is the backing's own.
    [[nodiscard]] virtual ListStream<Event> watchAll() = 0;
    // Adds the event, or replaces every field of the stored one with the same id.
    [[nodiscard]] virtual QCoro::Task<> save(Event event) = 0;
    // As save for each element; an empty list changes nothing.
    [[nodiscard]] virtual QCoro::Task<> saveAll(QList<Event> events) = 0;
    [[nodiscard]] virtual QCoro::Task<> delete_(QString id) = 0;
    [[nodiscard]] virtual QCoro::Task<> deleteSeries(QString seriesId) = 0;
    [[nodiscard]] virtual QCoro::Task<> setDone(QString id, bool done) = 0;
    // Ends every running event at `time`, then starts this one at `time`.
    [[nodiscard]] virtual QCoro::Task<> startNow(QString id, QDateTime time) = 0;
    // Sets endedAt only when the event is running.
    [[nodiscard]] virtual QCoro::Task<> endNow(QString id, QDateTime time) = 0;
};

} // namespace velto
