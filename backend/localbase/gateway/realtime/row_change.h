#pragma once

#include "pg_connection.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace velto::gateway {

// One committed change of a published table, as the database queued it.
struct RowChange {
    QByteArray tableId; // the table's oid
    QString schema;
    QString table;
    QString type; // "INSERT", "UPDATE" or "DELETE"
    // Rows as JSON text: the new one (none for a delete) and the old one (none for an insert).
    QByteArray record;
    QByteArray oldRecord;
    QString commitTimestamp; // UTC, milliseconds, "Z"

    // The row that subscribers are shown: the new one, or the old one of a delete.
    [[nodiscard]] const QByteArray &shownRow() const { return type == u"DELETE" ? oldRecord : record; }
};

// Takes every queued change, oldest first, and empties the queue.
[[nodiscard]] QList<RowChange> takeRowChanges(PgConnection &database);

} // namespace velto::gateway
