#pragma once

#include "backend_client.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>
#include <utility>

namespace velto::backend {

// One answer to a read that the server may cut short (PostgREST's max_rows).
struct RowPage {
    QJsonArray rows;
    std::optional<qint64> total; // how many rows the query selects, when the server counted them
};

// One PostgREST request on a table, built up call by call. Column names are our own fixed
// names; every value is percent-encoded, so any text (+ & = , ( ) : included) reaches the
// server unchanged. The request is sent by get, upsert, insertNew, update or delete_; the builder may be
// a temporary, the sent request keeps its own copy of everything.
class PostgrestQuery
{
public:
    PostgrestQuery(BackendClient &http, QString table) : m_http(&http), m_table(std::move(table)) {}

    PostgrestQuery &select(const QString &columns) { return add(QStringLiteral("select"), columns); }
    PostgrestQuery &eq(const QString &column, const QString &value);
    PostgrestQuery &gte(const QString &column, const QString &value);
    PostgrestQuery &isNull(const QString &column);
    PostgrestQuery &notNull(const QString &column);
    // Orders by the column, after the columns of earlier calls.
    PostgrestQuery &order(const QString &column, bool ascending);
    PostgrestQuery &limit(int count);

    // The rows the filters select, each an object of column names and JSON values.
    [[nodiscard]] QCoro::Task<QJsonArray> get() const;
    // The rows from the place `offset` on, as many as the server gives in one answer, with the
    // count of all rows when `counted`.
    [[nodiscard]] QCoro::Task<RowPage> getPage(qint64 offset, bool counted) const;
    // Inserts the rows, replacing those with the same primary key, in one request.
    [[nodiscard]] QCoro::Task<> upsert(const QJsonArray &rows) const;
    // Inserts the rows in one request; a row whose primary key is stored already stays as it is.
    [[nodiscard]] QCoro::Task<> insertNew(const QJsonArray &rows) const;
    // Sets the given columns on every row the filters select.
    [[nodiscard]] QCoro::Task<> update(const QJsonObject &values) const;
    [[nodiscard]] QCoro::Task<> delete_() const;

    // The query part of the address, as sent.
    [[nodiscard]] QByteArray query() const;

private:
    PostgrestQuery &add(const QString &key, const QString &value);
    [[nodiscard]] HttpRequest request(QByteArray method) const;
    // Posts the rows; `resolution` says what becomes of a row whose key is taken.
    [[nodiscard]] QCoro::Task<> insert(const QJsonArray &rows, const QByteArray &resolution) const;

    BackendClient *m_http;
    QString m_table;
    QList<std::pair<QString, QString>> m_parameters;
};

// Calls the remote procedure with named parameters ({} for none) and returns its answer as one
// JSON value: a row list, an object, a bare text or number, or null for a void procedure.
[[nodiscard]] QCoro::Task<QJsonValue> callProcedure(BackendClient &http, QString name, QJsonObject params);
// Calls a procedure that returns a set and gives its rows from the place `offset` on, as many as
// the server gives in one answer, with the count of all rows when `counted`.
[[nodiscard]] QCoro::Task<RowPage> callProcedurePage(BackendClient &http, QString name, QJsonObject params,
                                                     qint64 offset, bool counted);

} // namespace velto::backend
