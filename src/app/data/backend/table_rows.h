#pragma once

#include "realtime_channel.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace velto::backend {

// An equality filter on one column; the value is compared as text.
struct EqFilter {
    QString column;
    QString value;
};

struct RowOrder {
    QString column;
    bool ascending = true;
};

// The text a column value has in a filter: texts as they are, whole numbers without a fraction.
[[nodiscard]] QString filterText(const QJsonValue &value);

// Orders two column values as the database does: numbers by value, time stamps by the moment,
// other texts by their characters, null after everything else.
[[nodiscard]] int compareColumnValues(const QJsonValue &a, const QJsonValue &b);

// Sorts in place, keeping the order of rows that compare equal.
void sortRows(QList<QJsonObject> &rows, const RowOrder &order);

// Merges one reported change into the list, matching rows by the key columns. A row that no
// longer passes the filter leaves the list. False, with the list untouched, when the change
// lacks a key column.
[[nodiscard]] bool applyChange(QList<QJsonObject> &rows, const PostgresChange &change, const QStringList &keyColumns,
                               const std::optional<EqFilter> &filter);

// True when every key column is present in the row.
[[nodiscard]] bool hasKey(const QJsonObject &row, const QStringList &keyColumns);

} // namespace velto::backend
