#pragma once

#include "calendar_tables.h"
#include "remote_table.h"

namespace velto::backend {
class PostgrestQuery;
class SupabaseClient;
} // namespace velto::backend

namespace velto {

// A RemoteTable on the backend project: PostgREST requests filtered by user_id, and a change
// stream of the user's rows merged by the key columns.
class SupabaseTable : public RemoteTable
{
public:
    // The client must outlive the table.
    SupabaseTable(backend::SupabaseClient &client, QString table, QString userId, QStringList keyColumns);
    SupabaseTable(backend::SupabaseClient &client, const TableKey &key, QString userId);

    [[nodiscard]] ListStream<QJsonObject> watch(std::optional<QString> orderBy) override;
    [[nodiscard]] QCoro::Task<> upsert(QList<QJsonObject> rows) override;
    [[nodiscard]] QCoro::Task<> insertNew(QList<QJsonObject> rows) override;
    [[nodiscard]] QCoro::Task<> writeThrough(QString procedure, QList<QJsonObject> rows) override;
    [[nodiscard]] QCoro::Task<> updateWhere(QJsonObject values, RowFilter filter) override;
    [[nodiscard]] QCoro::Task<> deleteWhere(ColumnEquals eq) override;

private:
    // The rows as the user's, for a write of them.
    [[nodiscard]] QJsonArray usersOwn(QList<QJsonObject> rows) const;
    // A request on the user's rows that pass the filter.
    [[nodiscard]] backend::PostgrestQuery usersRows(const RowFilter &filter) const;

    backend::SupabaseClient &m_client;
    const QString m_table;
    const QString m_userId;
    const QStringList m_keyColumns;
};

} // namespace velto
