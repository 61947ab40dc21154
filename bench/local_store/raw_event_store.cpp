/*
 * Writes, rereads and deletes events with statements prepared once in the constructor, which
 * therefore needs a file whose events table already has all twelve columns. saveAll wraps repeated
 * calls of save in a transaction and returns rowids, and readRows turns such rowids into events.
 * Statements are reset after use, so the next call can bind new values.
 */
#include "raw_event_store.h"

#include "raw_event_row.h"

#include <sqlite3.h>

namespace velto::bench {

namespace {

// The conflict clause updates an existing row in place, so saving an id again neither fails nor
// adds a second row.
const char kSave[] =
    R"(INSERT INTO "events" ("id", "title", "start_at", "end_at", "all_day", "memo", "visibility", "theme_id", )"
    R"("done", "series_id", "started_at", "ended_at") )"
    R"(VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12) ON CONFLICT ("id") DO UPDATE SET )"
    R"("id" = excluded."id", "title" = excluded."title", "start_at" = excluded."start_at", )"
    R"("end_at" = excluded."end_at", "all_day" = excluded."all_day", "memo" = excluded."memo", )"
    R"("visibility" = excluded."visibility", "theme_id" = excluded."theme_id", "done" = excluded."done", )"
    R"("series_id" = excluded."series_id", "started_at" = excluded."started_at", "ended_at" = excluded."ended_at")";
// The rowids arrive as one JSON array, so a single prepared statement serves lists of different
// lengths. readEvent uses the first twelve columns; the rowid in the ordering settles equal start
// times.
const char kSelectRows[] =
    R"(SELECT "id", "title", "start_at", "end_at", "all_day", "memo", "visibility", "theme_id", "done", )"
    R"("series_id", "started_at", "ended_at", "start_at", "id", "rowid" FROM "events" )"
    R"(WHERE "rowid" IN (SELECT "value" FROM json_each(?1)) ORDER BY "start_at", "rowid")";
const char kDeleteSeries[] = R"(DELETE FROM "events" WHERE "series_id" = ?1)";

} // namespace

// The connection is declared first: it is open before the statements are prepared, and they are
// finalized before it closes.
RawEventStore::RawEventStore(const QString &path)
    : m_connection(path), m_save(m_connection.prepare(kSave)), m_selectRows(m_connection.prepare(kSelectRows)),
      m_deleteSeries(m_connection.prepare(kDeleteSeries)), m_begin(m_connection.prepare("BEGIN IMMEDIATE")),
      m_commit(m_connection.prepare("COMMIT"))
{
    m_connection.useWriteAheadLog();
}

void RawEventStore::save(const Event &event)
{
    bindEvent(m_connection, m_save.get(), event);
    m_connection.run(m_save.get());
}

QList<qint64> RawEventStore::saveAll(const QList<Event> &events)
{
    QList<qint64> inserted;
    m_connection.run(m_begin.get());
    try {
        for (const Event &event : events) {
            save(event);
            // sqlite remembers only the latest inserted rowid, so it is read before the next save
            // can replace it.
            inserted.append(m_connection.lastInsertRowid());
        }
    } catch (...) {
        // Without this the transaction would stay open and the next BEGIN would fail.
        m_connection.exec("ROLLBACK");
        throw;
    }
    m_connection.run(m_commit.get());
    return inserted;
}

QList<Event> RawEventStore::readRows(const QList<qint64> &rowids)
{
    (void)m_connection.queryInteger("PRAGMA data_version");
    QStringList numbers;
    for (const qint64 rowid : rowids)
        numbers.append(QString::number(rowid));
    // Rowids 7 and 9 become [7,9]; an empty list becomes [], which selects no rows.
    const QByteArray list = '[' + numbers.join(u',').toUtf8() + ']';
    sqlite3_stmt *statement = m_selectRows.get();
    m_connection.check(sqlite3_bind_text(statement, 1, list.constData(), -1, SQLITE_TRANSIENT));
    QList<Event> events;
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW)
        events.append(readEvent(statement));
    // The step's result is kept across the reset and judged afterwards, so the statement is
    // reusable even if reading failed. SQLITE_DONE is the normal end, but check accepts only
    // SQLITE_OK.
    sqlite3_reset(statement);
    m_connection.check(result == SQLITE_DONE ? SQLITE_OK : result);
    return events;
}

void RawEventStore::deleteSeries(const QString &seriesId)
{
    const QByteArray utf8 = seriesId.toUtf8();
    // The statement keeps its binding after this call, while the buffer does not outlive it, hence
    // the copy.
    m_connection.check(sqlite3_bind_text(m_deleteSeries.get(), 1, utf8.constData(), -1, SQLITE_TRANSIENT));
    m_connection.run(m_deleteSeries.get());
}

qint64 RawEventStore::count()
{
    return m_connection.queryInteger(R"(SELECT count(*) FROM "events")");
}

} // namespace velto::bench
