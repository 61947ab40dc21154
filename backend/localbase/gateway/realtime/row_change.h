#pragma once

#include "pg_connection.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace velto::gateway {

// One committed change of a published table, as the database queued it.
struct RowChange {
    qint64 id = 0;      // its place in the queue
    qint64 tableId = 0; // the table's oid
    QString schema;
    QString table;
    QString type;          // "INSERT", "UPDATE" or "DELETE"
    QJsonObject record;    // the new row; empty for a delete
    QJsonObject oldRecord; // the old row's key columns; empty for an insert
    // Each column of the shown row (the new one, or the old one of a delete) as text, null for
    // SQL null: what subscription filters compare.
    QJsonObject rowText;
    QString commitTimestamp; // UTC, milliseconds, "Z"
};

// Reads the oldest queued changes but the skipped ones, at most `limit`, oldest first;
// rowChangesOf reads its answer. They stay queued until removed.
[[nodiscard]] PgStatement oldestRowChanges(int limit, const QList<qint64> &skipped);
[[nodiscard]] QList<RowChange> rowChangesOf(const PgResult &oldest);
[[nodiscard]] PgStatement removeRowChanges(const QList<qint64> &ids);

// A list as the text of an SQL array parameter.
[[nodiscard]] QByteArray sqlArray(const QList<qint64> &values);

} // namespace velto::gateway
