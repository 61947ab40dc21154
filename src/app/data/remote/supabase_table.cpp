/*
 * Carries out table reads and writes for one user over the backend client. Ownership is applied in
 * three ways: inserted rows get user_id written into them, updates and deletes are filtered by it,
 * and a procedure call leaves it to the procedure. Each write is awaited inside guarded(), which
 * turns its failure into a SyncException. The change stream from watch() does not pass through
 * there.
 */
#include "supabase_table.h"

#include "data/backend/supabase_client.h"
#include "data/sync_failure.h"

#include <QJsonArray>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

const QString kUserId = u"user_id"_s;

// What the user is told when a write fails: a photo limit the server found keeps its own type
// (the attach undoes its files for it), the rest goes by the one rule for backend failures.
[[noreturn]] void throwSyncFailure(const std::exception_ptr &failure)
{
    // Rethrowing is how the type behind the pointer is found. The photo limit is looked for first
    // because syncFailure returns a plain SyncException by value, which would lose the more
    // specific type.
    try {
        std::rethrow_exception(failure);
    } catch (const backend::BackendError &error) {
        if (error.api == backend::BackendApi::rest && error.isRefusal()) {
            if (std::optional<PhotoLimitException> limit = PhotoLimitException::refusedBy(error.message))
                throw *limit;
        }
        throw syncFailure(failure, backend::BackendApi::rest, &SyncException::saveRefused);
    } catch (...) {
        throw syncFailure(failure, backend::BackendApi::rest, &SyncException::saveRefused);
    }
}

// A task's exception surfaces where it is awaited, so the co_await has to stand inside the try.
[[nodiscard]] QCoro::Task<> guarded(QCoro::Task<> request)
{
    try {
        co_await std::move(request);
    } catch (...) {
        throwSyncFailure(std::current_exception());
    }
}

// Fits a call that returns a value to guarded(), which takes a task without one. Failures still
// pass through.
[[nodiscard]] QCoro::Task<> ignoringReply(QCoro::Task<QJsonValue> reply)
{
    (void)co_await std::move(reply);
}

} // namespace

SupabaseTable::SupabaseTable(backend::SupabaseClient &client, QString table, QString userId, QStringList keyColumns)
    : m_client(client), m_table(std::move(table)), m_userId(std::move(userId)), m_keyColumns(std::move(keyColumns))
{
}

SupabaseTable::SupabaseTable(backend::SupabaseClient &client, const TableKey &key, QString userId)
    : SupabaseTable(client, key.table, std::move(userId), key.keyColumns)
{
}

// A given column is sorted descending, which puts the largest value first; without one the order
// stays unset.
ListStream<QJsonObject> SupabaseTable::watch(std::optional<QString> orderBy)
{
    backend::TableStreamSpec spec{.table = m_table,
                                  .keyColumns = m_keyColumns,
                                  .filter = backend::EqFilter{.column = kUserId, .value = m_userId},
                                  .order = std::nullopt};
    if (orderBy)
        spec.order = backend::RowOrder{.column = *orderBy, .ascending = false};
    return m_client.watchTable(std::move(spec));
}

// Works on its own copy of the list, since each row is changed. A user_id already in a row is
// overwritten.
QJsonArray SupabaseTable::usersOwn(QList<QJsonObject> rows) const
{
    QJsonArray sent;
    for (QJsonObject &row : rows) {
        row.insert(kUserId, m_userId);
        sent.append(row);
    }
    return sent;
}

QCoro::Task<> SupabaseTable::upsert(QList<QJsonObject> rows)
{
    // Ends before a request is built, so an empty list succeeds without touching the network.
    if (rows.isEmpty())
        co_return;
    const QJsonArray sent = usersOwn(std::move(rows));
    co_await guarded(m_client.from(m_table).upsert(sent));
}

QCoro::Task<> SupabaseTable::insertNew(QList<QJsonObject> rows)
{
    if (rows.isEmpty())
        co_return;
    const QJsonArray sent = usersOwn(std::move(rows));
    co_await guarded(m_client.from(m_table).insertNew(sent));
}

// The rows go out without user_id, and an empty list is still sent as an empty p_rows, unlike in
// upsert and insertNew.
QCoro::Task<> SupabaseTable::writeThrough(QString procedure, QList<QJsonObject> rows)
{
    QJsonArray sent;
    for (const QJsonObject &row : std::as_const(rows))
        sent.append(row);
    const QJsonObject params{{u"p_rows"_s, sent}};
    QCoro::Task<> call = ignoringReply(m_client.rpc(procedure, params));
    co_await guarded(std::move(call));
}

// An empty filter is no error: the values are then set on every row of the user.
QCoro::Task<> SupabaseTable::updateWhere(QJsonObject values, RowFilter filter)
{
    return guarded(usersRows(filter).update(values));
}

// With an empty `eq` only the user_id condition remains, so all the user's rows in this table are
// deleted.
QCoro::Task<> SupabaseTable::deleteWhere(ColumnEquals eq)
{
    return guarded(usersRows(RowFilter{.eq = std::move(eq), .isNull = {}, .notNull = {}}).delete_());
}

// The user_id condition is added unconditionally, before the caller's, so no filter can reach past
// the user's rows. The calls narrow the same query object in place.
backend::PostgrestQuery SupabaseTable::usersRows(const RowFilter &filter) const
{
    backend::PostgrestQuery query = m_client.from(m_table);
    query.eq(kUserId, m_userId);
    for (const auto &[column, value] : filter.eq)
        query.eq(column, value);
    for (const QString &column : filter.isNull)
        query.isNull(column);
    for (const QString &column : filter.notNull)
        query.notNull(column);
    return query;
}

} // namespace velto
