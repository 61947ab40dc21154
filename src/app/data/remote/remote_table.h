#pragma once

#include "base/value_stream.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <optional>
#include <utility>

namespace velto {

// Columns and the texts they must equal, in the order they are sent.
using ColumnEquals = QList<std::pair<QString, QString>>;

// Which of the user's rows a write touches: every `eq` column equals its text, every `isNull`
// column is null and every `notNull` column is not.
struct RowFilter {
    ColumnEquals eq;
    QStringList isNull;
    QStringList notNull;
};

// One backend table as the signed-in user sees it: only rows whose user_id is the user's are
// read, written, changed or deleted. Each write is one request; a failed write raises
// SyncException and leaves the rows as they were. A write that would pass a photo limit raises
// PhotoLimitException.
class RemoteTable
{
public:
    virtual ~RemoteTable() = default;

    // Every row of the user, again after each change to one of them. With `orderBy`, the
    // largest value of that column comes first; rows that tie, or all rows without it, go by
    // their key.
    [[nodiscard]] virtual ListStream<QJsonObject> watch(std::optional<QString> orderBy) = 0;
    // Inserts the rows, replacing those with the same key, all in one request. Each row is
    // written as the user's; an empty list sends nothing.
    [[nodiscard]] virtual QCoro::Task<> upsert(QList<QJsonObject> rows) = 0;
    // Inserts the rows in one request, as upsert does, except that a row whose key is stored
    // already stays as it is.
    [[nodiscard]] virtual QCoro::Task<> insertNew(QList<QJsonObject> rows) = 0;
    // Hands the rows to the backend procedure `procedure`, as its one argument "p_rows", in one
    // request: the procedure writes them as the user's, or refuses them all.
    [[nodiscard]] virtual QCoro::Task<> writeThrough(QString procedure, QList<QJsonObject> rows) = 0;
    // Sets the columns of `values` on every row of the user that passes the filter.
    [[nodiscard]] virtual QCoro::Task<> updateWhere(QJsonObject values, RowFilter filter) = 0;
    // Deletes every row of the user whose `eq` columns equal their texts.
    [[nodiscard]] virtual QCoro::Task<> deleteWhere(ColumnEquals eq) = 0;
};

} // namespace velto
