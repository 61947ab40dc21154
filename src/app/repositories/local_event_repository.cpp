#include "local_event_repository.h"

#include "data/database/local_database.h"
#include "data/database/sql_text.h"

namespace velto {

namespace {

// In table order; rows are read by these positions.
const QStringList kColumns = {
    QStringLiteral("id"),      QStringLiteral("title"),     QStringLiteral("start_at"),   QStringLiteral("end_at"),
    QStringLiteral("all_day"), QStringLiteral("memo"),      QStringLiteral("visibility"), QStringLiteral("theme_id"),
    QStringLiteral("done"),    QStringLiteral("series_id"), QStringLiteral("started_at"), QStringLiteral("ended_at"),
};
const WatchedTable kAll{LocalSchema::events, kColumns, {QStringLiteral("start_at")}, QStringLiteral("id")};
const QString kSave = SqlText::insertOrUpdate(LocalSchema::events, kColumns, QStringLiteral("id"));
const QString kDelete = QStringLiteral(R"(DELETE FROM "events" WHERE "id" = ?1)");
const QString kDeleteSeries = QStringLiteral(R"(DELETE FROM "events" WHERE "series_id" = ?1)");
const QString kSetDone = QStringLiteral(R"(UPDATE "events" SET "done" = ?1 WHERE "id" = ?2)");
const QString kEndRunning =
    QStringLiteral(R"(UPDATE "events" SET "ended_at" = ?1 WHERE "started_at" IS NOT NULL AND "ended_at" IS NULL)");
const QString kStart = QStringLiteral(R"(UPDATE "events" SET "started_at" = ?1, "ended_at" = NULL WHERE "id" = ?2)");
const QString kEnd = QStringLiteral(
    R"(UPDATE "events" SET "ended_at" = ?1 WHERE "id" = ?2 AND "started_at" IS NOT NULL AND "ended_at" IS NULL)");

Event toEvent(const Row &row)
{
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

void store(Connection &connection, const Event &event)
{
    connection.execute(kSave, event.id, event.title, event.startAt, event.endAt, event.allDay, event.memo,
                       event.visibility.name(), event.themeId, event.done, event.seriesId, event.startedAt,
                       event.endedAt);
}

} // namespace

LocalEventRepository::LocalEventRepository(std::shared_ptr<LocalDatabase> database) : m_database(std::move(database)) {}

ListStream<Event> LocalEventRepository::watchAll()
{
    return m_database->watch<Event>(kAll, toEvent);
}

QCoro::Task<> LocalEventRepository::save(Event event)
{
    return m_database->run([event = std::move(event)](Connection &connection) { store(connection, event); });
}

QCoro::Task<> LocalEventRepository::saveAll(QList<Event> events)
{
    return m_database->run([events = std::move(events)](Connection &connection) {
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
    return m_database->run(
        [id = std::move(id), done](Connection &connection) { connection.execute(kSetDone, done, id); });
}

QCoro::Task<> LocalEventRepository::startNow(QString id, QDateTime time)
{
    return m_database->run([id = std::move(id), time = std::move(time)](Connection &connection) {
        connection.transaction([&] {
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
