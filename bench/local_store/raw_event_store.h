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
    // The same statement for each event, in one transaction; the rowids of the rows it inserted.
    QList<qint64> saveAll(const QList<Event> &events);
    // These rows, by start, as events, read by their rowids as the local store's watch reads
    // the rows a change names.
    [[nodiscard]] QList<Event> readRows(const QList<qint64> &rowids);
    void deleteSeries(const QString &seriesId);
    [[nodiscard]] qint64 count();

private:
    RawConnection m_connection;
    RawStatement m_save;
    RawStatement m_selectRows;
    RawStatement m_deleteSeries;
    RawStatement m_begin;
    RawStatement m_commit;
};

} // namespace velto::bench
