#pragma once

#include "pg_connection.h"
#include "rest_query.h"
#include "rest_range.h"
#include "schema_cache.h"

#include <QByteArray>
#include <QList>

#include <optional>

namespace velto::gateway {

// A statement and its values, bound as $1, $2, ...
struct SqlStatement {
    QByteArray sql;
    QList<PgValue> values;

    // Adds a value and gives its placeholder.
    [[nodiscard]] QByteArray bind(const QString &value);
};

// A read of a table: its rows, one JSON text per row in their order, and for a counted read the
// number of all rows its filters match. Run together they must see one snapshot.
struct ReadStatements {
    SqlStatement rows;
    std::optional<SqlStatement> count;
};

enum class OnConflict {
    fail,   // a plain insert
    merge,  // upsert: the sent columns replace those of the existing row
    ignore, // the existing row stays
};

// The statements of the table interface for one table. Every identifier comes from the schema
// cache and is quoted; every value from the request is bound. Writes that return rows give two
// columns: the rows as a JSON array and their number.
class RestSql
{
public:
    explicit RestSql(const TableInfo &table);

    // Throw RestError for a column the table does not have, or a JSON step into a column that
    // is not JSON.
    [[nodiscard]] ReadStatements select(const RestQuery &query, const RowRange &range, bool counted) const;
    // rows: a JSON array of objects that have exactly the given columns.
    [[nodiscard]] SqlStatement insert(const RestQuery &query, const QStringList &columns, const QByteArray &rows,
                                      OnConflict onConflict, bool returnRows) const;
    // row: a JSON object of the given columns, which must not be empty.
    [[nodiscard]] SqlStatement update(const RestQuery &query, const QStringList &columns, const QByteArray &row,
                                      bool returnRows) const;
    [[nodiscard]] SqlStatement remove(const RestQuery &query, bool returnRows) const;

private:
    [[nodiscard]] QByteArray tableName() const;
    [[nodiscard]] QByteArray column(const QString &name) const;
    [[nodiscard]] QByteArray columnList(const QStringList &names, const QByteArray &prefix) const;
    [[nodiscard]] QByteArray path(const ColumnPath &path, SqlStatement &statement) const;
    [[nodiscard]] QByteArray where(const RestQuery &query, SqlStatement &statement) const;
    [[nodiscard]] QByteArray returned(const QByteArray &write, const RestQuery &query, bool returnRows) const;

    const TableInfo &m_table;
};

} // namespace velto::gateway
