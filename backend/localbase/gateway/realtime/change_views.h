#pragma once

#include "identity.h"
#include "pg_connection.h"
#include "pg_transaction.h"
#include "row_change.h"

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

#include <optional>

namespace velto::gateway {

// What one subscriber may see of a change.
struct VisibleChange {
    QJsonObject record;    // the new row; empty for a delete
    QJsonObject oldRecord; // the old row's key columns; empty for an insert
    QJsonArray columns;    // {name, type} of each column the subscriber may read
    QJsonObject rowText;   // each column of the shown row as text (null for SQL null), for filters
};

// The views of one change, looked up once per identity. Row-level security decides them: the
// shown row waits on its table's stage in a transaction that is rolled back when this object
// goes, and is read there as each subscriber.
class ChangeViews
{
public:
    ChangeViews(PgConnection &database, const RowChange &change);
    ChangeViews(const ChangeViews &) = delete;
    ChangeViews &operator=(const ChangeViews &) = delete;

    // None when the identity may not see the row, or when asking the database failed.
    [[nodiscard]] const std::optional<VisibleChange> &viewFor(const Identity &identity);

private:
    [[nodiscard]] bool stage();
    [[nodiscard]] std::optional<VisibleChange> lookUp(const Identity &identity);

    PgConnection &m_database;
    const RowChange &m_change;
    std::optional<PgTransaction> m_transaction;
    bool m_broken = false;
    QHash<QByteArray, std::optional<VisibleChange>> m_views;
};

} // namespace velto::gateway
