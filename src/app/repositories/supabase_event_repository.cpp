/*
 * Turns event operations into requests on one remote table: events become JSON rows on the way
 * out, and watched rows become events on the way in. No flag says that an event is running: a row
 * counts as running while started_at is set and ended_at is null, and both startNow and endNow
 * filter on that pair. Only startNow needs two requests, and it awaits them in order.
 */
#include "supabase_event_repository.h"

#include "data/remote/calendar_rows.h"
#include "data/remote/remote_table.h"
#include "data/remote/wire_time.h"

#include <QJsonValue>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

// In the stream's order: the latest start first.
QList<Event> eventsAsDelivered(const QList<QJsonObject> &rows)
{
    return recordsFromRows(rows, eventFromRow);
}

} // namespace

SupabaseEventRepository::SupabaseEventRepository(std::unique_ptr<RemoteTable> events) : m_events(std::move(events)) {}

// Defined here because the header only forward-declares RemoteTable, and unique_ptr needs the
// complete type to destroy it.
SupabaseEventRepository::~SupabaseEventRepository() = default;

ListStream<Event> SupabaseEventRepository::watchAll()
{
    return m_events->watch(u"start_at"_s).map(eventsAsDelivered);
}

QCoro::Task<> SupabaseEventRepository::save(Event event)
{
    return m_events->upsert({eventToRow(event)});
}

QCoro::Task<> SupabaseEventRepository::add(Event event)
{
    return m_events->insertNew({eventToRow(event)});
}

QCoro::Task<> SupabaseEventRepository::saveAll(QList<Event> events)
{
    QList<QJsonObject> rows;
    rows.reserve(events.size());
    // The const view keeps the loop from detaching, and so copying, a list that shares its data.
    for (const Event &event : std::as_const(events))
        rows.append(eventToRow(event));
    return m_events->upsert(std::move(rows));
}

QCoro::Task<> SupabaseEventRepository::delete_(QString id)
{
    return m_events->deleteWhere({{u"id"_s, id}});
}

QCoro::Task<> SupabaseEventRepository::deleteSeries(QString seriesId)
{
    return m_events->deleteWhere({{u"series_id"_s, seriesId}});
}

QCoro::Task<> SupabaseEventRepository::setDone(QString id, bool done)
{
    // Sends just these two columns, not a whole row, so the caller needs no current copy of the
    // event.
    return m_events->updateWhere({{u"done"_s, done}, {u"updated_at"_s, utcStamp(MicroDateTime::currentDateTimeUtc())}},
                                 RowFilter{.eq = {{u"id"_s, id}}, .isNull = {}, .notNull = {}});
}

QCoro::Task<> SupabaseEventRepository::startNow(QString id, QDateTime time)
{
    // GCC 12 cannot keep initializer lists inside a co_await expression: each request is
    // built first.
    const QString now = wallClock(time);
    // Every running event ends, this one included if it runs ...
    QCoro::Task<> endRunning = m_events->updateWhere(
        {{u"ended_at"_s, now}}, RowFilter{.eq = {}, .isNull = {u"ended_at"_s}, .notNull = {u"started_at"_s}});
    // Must finish before the start is sent: in the other order this event would already match the
    // running filter and be ended at once.
    co_await std::move(endRunning);
    // ... and only then does this one start.
    QCoro::Task<> start = m_events->updateWhere({{u"started_at"_s, now}, {u"ended_at"_s, QJsonValue::Null}},
                                                RowFilter{.eq = {{u"id"_s, id}}, .isNull = {}, .notNull = {}});
    // The null clears the end of an earlier run, without which a restarted event would not count
    // as running. Both requests use the same time: starting B at 14:00 while A runs ends A at
    // 14:00 and starts B at 14:00.
    co_await std::move(start);
}

QCoro::Task<> SupabaseEventRepository::endNow(QString id, QDateTime time)
{
    // The filter matches only a running event, so ending one that never started changes nothing,
    // and one that has already ended keeps its first end time.
    return m_events->updateWhere(
        {{u"ended_at"_s, wallClock(time)}},
        RowFilter{.eq = {{u"id"_s, id}}, .isNull = {u"ended_at"_s}, .notNull = {u"started_at"_s}});
}

} // namespace velto
