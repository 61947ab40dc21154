#pragma once

#include "base/value_stream.h"
#include "models/event.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace velto {

// Events of the local store or of the signed-in user. Writes complete once stored (or
// acknowledged by the backend); nothing is retried.
class EventRepository
{
public:
    virtual ~EventRepository() = default;

    // The whole list, again after every change. The order is the backing's own.
    [[nodiscard]] virtual ListStream<Event> watchAll() = 0;
    // The entries that take up a day from `first` to `last` (and maybe a few that end as the first
    // begins), in the whole list's order: read apart from it, so that a screen can show those days
    // before the whole list is in. None where the backing reads only whole lists.
    [[nodiscard]] virtual QCoro::Task<std::optional<QList<Event>>> readDays(QDate first, QDate last);
    // Completes once watchAll's lists hold the writes completed before. At once where the backing
    // cannot tell, its lists coming in their own time.
    [[nodiscard]] virtual QCoro::Task<> settled();
    // Adds the event, or replaces every field of the stored one with the same id.
    [[nodiscard]] virtual QCoro::Task<> save(Event event) = 0;
    // Adds the event unless one with its id is stored already, which then stays as it is: for an
    // event made elsewhere than in the editor, which must never undo an edit saved under its id.
    [[nodiscard]] virtual QCoro::Task<> add(Event event) = 0;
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
