/*
 * Keeps events in the local database through fixed SQL statements. Each write hands the database a
 * closure that owns its arguments, and the returned task completes with that work; changes of
 * several statements run in one transaction. Reads, whether watched or by days, select the same
 * columns and turn rows into events with the same function. No list is cached here: watchers get
 * theirs from the database's watch.
 */
#include "local_event_repository.h"

#include "data/database/local_database.h"
#include "data/database/sql_text.h"
#include "models/local_time.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

// In table order; rows are read by these positions.
const QStringList kColumns = {
    u"id"_s,         u"title"_s,    u"start_at"_s, u"end_at"_s,    u"all_day"_s,    u"memo"_s,
    u"visibility"_s, u"theme_id"_s, u"done"_s,     u"series_id"_s, u"started_at"_s, u"ended_at"_s,
};
const WatchedTable kAll{LocalSchema::events, kColumns, {u"start_at"_s}, u"id"_s};
// The entries starting before ?2 and ending at ?1 or later, in the watched list's order.
const QString kDays =
    uR"(SELECT %1 FROM "events" WHERE "start_at" < ?2 AND "end_at" >= ?1 ORDER BY "start_at", "rowid")"_s.arg(
        SqlText::columnList(kColumns));
const QString kSave = SqlText::insertOrUpdate(LocalSchema::events, kColumns, u"id"_s);
// A row already stored under the id is left untouched, whereas kSave overwrites its columns.
const QString kAdd = SqlText::insertOrIgnore(LocalSchema::events, kColumns);
const QString kDelete = uR"(DELETE FROM "events" WHERE "id" = ?1)"_s;
// An event without a series holds NULL here, which equals no value in SQL, so it is never deleted
// along.
const QString kDeleteSeries = uR"(DELETE FROM "events" WHERE "series_id" = ?1)"_s;
const QString kSetDone = uR"(UPDATE "events" SET "done" = ?1 WHERE "id" = ?2)"_s;
// Running means started and not yet ended; kEnd uses the same test.
const QString kEndRunning =
    uR"(UPDATE "events" SET "ended_at" = ?1 WHERE "started_at" IS NOT NULL AND "ended_at" IS NULL)"_s;
// Clearing ended_at lets a finished event run again, with the new time in place of its old start.
const QString kStart = uR"(UPDATE "events" SET "started_at" = ?1, "ended_at" = NULL WHERE "id" = ?2)"_s;
// An event that never started, or has ended already, matches no row, so the first end time stays.
const QString kEnd =
    uR"(UPDATE "events" SET "ended_at" = ?1 WHERE "id" = ?2 AND "started_at" IS NOT NULL AND "ended_at" IS NULL)"_s;

Event toEvent(const Row &row)
{
    // The theme, the series and the two running times may be NULL and then come out as empty
    // optionals.
    return Event{
        .id = row.text(0),
        .title = row.text(1),
        .startAt = row.dateTime(2),
        .endAt = row.dateTime(3),
        .allDay = row.boolean(4),
        .memo = row.text(5),
        .visibility = EventVisibility::fromName(row.text(6)),
        .themeId = row.optionalText(7),
        .done = row.boolean(8),
        .seriesId = row.optionalText(9),
        .startedAt = row.optionalDateTime(10),
        .endedAt = row.optionalDateTime(11),
    };
}

// Writes every column of the event with `statement`, which takes them in table order.
void write(Connection &connection, const QString &statement, const Event &event)
{
    // The values are bound by position. A new column needs its place in kColumns, here and in
    // toEvent alike, or values land in the wrong fields.
    connection.execute(statement, event.id, event.title, event.startAt, event.endAt, event.allDay, event.memo,
                       event.visibility.name(), event.themeId, event.done, event.seriesId, event.startedAt,
                       event.endedAt);
}

void store(Connection &connection, const Event &event)
{
    write(connection, kSave, event);
}

} // namespace

LocalEventRepository::LocalEventRepository(std::shared_ptr<LocalDatabase> database) : m_database(std::move(database)) {}

ListStream<Event> LocalEventRepository::watchAll()
{
    return m_database->watch<Event>(kAll, toEvent);
}

QCoro::Task<std::optional<QList<Event>>> LocalEventRepository::readDays(QDate first, QDate last)
{
    // An entry takes up its end's day unless it ends as that day begins: those few are read too.
    const qint64 from = dayStart(first).toSecsSinceEpoch();
    // The upper bound is the midnight after the last day and is itself excluded. For 3 March
    // alone, an event starting at 00:00 on 4 March is left out, while one ending at 00:00 on 3
    // March is still read.
    const qint64 to = dayStart(last.addDays(1)).toSecsSinceEpoch();
    auto read =
        m_database->run([from, to](Connection &connection) { return connection.select(kDays, toEvent, from, to); });
    // Days without entries give an empty list, not nullopt, which is kept for backings that cannot
    // read days. Nothing of the repository is used after this wait.
    co_return co_await std::move(read);
}

QCoro::Task<> LocalEventRepository::settled()
{
    // Held here: the database is awaited past the repository's life if need be.
    const std::shared_ptr<LocalDatabase> database = m_database;
    co_await database->settled();
}

QCoro::Task<> LocalEventRepository::save(Event event)
{
    // The event is moved into the closure, so the work does not depend on this call's parameter
    // still existing.
    return m_database->run([event = std::move(event)](Connection &connection) { store(connection, event); });
}

QCoro::Task<> LocalEventRepository::add(Event event)
{
    return m_database->run([event = std::move(event)](Connection &connection) { write(connection, kAdd, event); });
}

QCoro::Task<> LocalEventRepository::saveAll(QList<Event> events)
{
    return m_database->run([events = std::move(events)](Connection &connection) {
        // An empty list runs no statement.
        connection.transaction([&] {
            for (const Event &event : events)
                store(connection, event);
        });
    });
}

QCoro::Task<> LocalEventRepository::delete_(QString id)
{
    return m_database->run([id = std::move(id)](Connection &connection) { connection.execute(kDelete, id); });
}

QCoro::Task<> LocalEventRepository::deleteSeries(QString seriesId)
{
    return m_database->run(
        [seriesId = std::move(seriesId)](Connection &connection) { connection.execute(kDeleteSeries, seriesId); });
}

QCoro::Task<> LocalEventRepository::setDone(QString id, bool done)
{
    // kSetDone takes the value first and the id second, as do kStart and kEnd.
    return m_database->run(
        [id = std::move(id), done](Connection &connection) { connection.execute(kSetDone, done, id); });
}

QCoro::Task<> LocalEventRepository::startNow(QString id, QDateTime time)
{
    return m_database->run([id = std::move(id), time = std::move(time)](Connection &connection) {
        connection.transaction([&] {
            // This must come before kStart, or the event just started would count as running and
            // be ended at once. With A running since 9:00, starting B at 10:00 ends A at 10:00 and
            // leaves B running. If B itself was running, it is ended and then reopened with the
            // new start.
            connection.execute(kEndRunning, time);
            connection.execute(kStart, time, id);
        });
    });
}

QCoro::Task<> LocalEventRepository::endNow(QString id, QDateTime time)
{
    return m_database->run(
        [id = std::move(id), time = std::move(time)](Connection &connection) { connection.execute(kEnd, time, id); });
}

} // namespace velto
