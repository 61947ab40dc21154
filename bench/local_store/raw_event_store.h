#pragma once

#include "raw_connection.h"

#include "models/event.h"

#include <QList>

namespace velto::bench {

// The events table through hand-written sqlite3 calls on the calling thread: the statements the
// local store runs, each prepared once, then bound, stepped and reset.
class RawEventStore
{
public:
    // Opens an existing current file with the local store's settings.
    explicit RawEventStore(const QString &path);

    // One insert-or-update of all twelve columns, committed on its own.
    void save(const Event &event);
    // The same statement for each event, in one transaction.
    void saveAll(const QList<Event> &events);
    // Every row, by start, as events.
    [[nodiscard]] QList<Event> readAll();
    void deleteSeries(const QString &seriesId);
    [[nodiscard]] qint64 count();

private:
    RawConnection m_connection;
    RawStatement m_save;
    RawStatement m_selectAll;
    RawStatement m_deleteSeries;
    RawStatement m_begin;
    RawStatement m_commit;
};

} // namespace velto::bench
