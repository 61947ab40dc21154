#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace velto::gateway {

// A column, or a path into a JSON column: payload->>start, payload->plan->>title.
struct ColumnPath {
    QString column;
    QStringList keys;
    bool lastAsText = false; // the last key is reached with ->>, giving text

    // As written in the query, for messages.
    [[nodiscard]] QString text() const;
};

enum class FilterOperator { eq, neq, gt, gte, lt, lte, is, in };

// One filter, column=[not.]operator.value.
struct RestFilter {
    ColumnPath path;
    FilterOperator op = FilterOperator::eq;
    bool negated = false;
    QString value;      // is: "null", "true", "false" or "unknown"
    QStringList values; // in
};

struct RestOrder {
    ColumnPath path;
    bool descending = false;
    std::optional<bool> nullsFirst;
};

// The query string of a table request, as PostgREST reads it: select, order, limit, offset,
// on_conflict, columns, and every other parameter a filter. Values are percent-decoded, "+" is
// a space.
struct RestQuery {
    std::optional<QStringList> select; // none: every column
    QList<RestFilter> filters;
    QList<RestOrder> order;
    std::optional<qint64> limit;
    std::optional<qint64> offset;
    QStringList onConflict;
    std::optional<QStringList> columns; // the columns an insert takes from each row

    // Throws RestError (PGRST100) for a parameter that does not parse.
    [[nodiscard]] static RestQuery parse(const QByteArray &query);
};

} // namespace velto::gateway
