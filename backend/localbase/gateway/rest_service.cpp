/*
 * Answers table requests and function calls by turning them into SQL, running it as the caller's
 * identity and shaping the result as JSON. handle() resolves the identity, picks read(), write()
 * or rpc() by path and method, and turns the request and database errors they throw into
 * responses. Table reads send one batch through readAs(); writes and functions go through run(),
 * which can check a result before it commits. pooledRead() prepares the same table read as a
 * closure for a connection given later, and leaves what it cannot prepare to handle().
 */
#include "rest_service.h"

#include "json_body.h"
#include "pg_transaction.h"
#include "rest_range.h"
#include "rpc_call.h"

#include <QJsonArray>

namespace velto::gateway {

using namespace Qt::Literals::StringLiterals;

namespace {

const QByteArray objectContentType = QByteArrayLiteral("application/vnd.pgrst.object+json; charset=utf-8");

RestError invalidJson(const QString &message = u"Empty or invalid json"_s)
{
    return RestError{.status = 400, .code = u"PGRST102"_s, .message = message, .details = {}, .hint = {}};
}

RestError notImplemented(const QString &details)
{
    return RestError{
        .status = 400, .code = u"PGRST127"_s, .message = u"Feature not implemented"_s, .details = details, .hint = {}};
}

// A result asked for as one object must hold exactly one row.
void requireOneRow(qint64 rows)
{
    // After a write this has to run before the commit, so that a wrong count undoes the change.
    if (rows != 1) {
        throw RestError{.status = 406,
                        .code = u"PGRST116"_s,
                        .message = u"Cannot coerce the result to a single JSON object"_s,
                        .details = u"The result contains %1 rows"_s.arg(rows),
                        .hint = {}};
    }
}

// Rows as answered: the JSON array, or its one row as an object when asked for one. The array
// is written as "[<row>,<row>...]", so one row is "[<row>]".
HttpResponse rowsResponse(int status, const QByteArray &rows, bool singular)
{
    if (!singular) {
        return HttpResponse::jsonText(status, rows);
    }
    // Cuts off the brackets, so [{"id":1}] becomes {"id":1}. Two rows would leave two objects with
    // a comma between them, which is not JSON, so requireOneRow() has to come first.
    return HttpResponse::bytes(status, objectContentType, rows.mid(1, rows.size() - 2));
}

// The rows of a range as read: their JSON array, their number and, when it was asked for, the
// number of all rows.
struct RangeRows {
    QByteArray json;
    qint64 rows = 0;
    std::optional<qint64> total;
};

// The answer to a read of a range, with Content-Range, 206 for a part and 416 past the end.
HttpResponse rangeResponse(const RowRange &range, const RangeRows &read, bool singular)
{
    // status() gives 416 only when there is a total, so the optional is never empty where it is
    // read for pastTheEnd().
    const int status = range.status(read.rows, read.total);
    HttpResponse response =
        status == 416 ? range.pastTheEnd(*read.total).response() : rowsResponse(status, read.json, singular);
    response.headers.append({"content-range"_ba, range.contentRange(read.rows, read.total)});
    return response;
}

// The answer to a read of a table.
HttpResponse readResponse(const RangeRows &read, const RowRange &range, const RestPreferences &preferences)
{
    // Past the end there is no row either, but there the 416 takes precedence over the 406 for a
    // wrong number of rows.
    if (preferences.singular && range.status(read.rows, read.total) != 416) {
        requireOneRow(read.rows);
    }
    return rangeResponse(range, read, preferences.singular);
}

// The rows' JSON texts, one a row, joined into an array.
QByteArray jsonArrayOf(const PgResult &rows)
{
    // Two bytes for the brackets, then each row's text and a comma, so the appends below fit the
    // reserved space. Two rows of 10 bytes reserve 24 and use 23.
    qsizetype size = 2;
    for (int row = 0; row < rows.rowCount(); ++row) {
        size += rows.valueView(row, 0).size() + 1;
    }
    QByteArray json;
    json.reserve(size);
    json += '[';
    for (int row = 0; row < rows.rowCount(); ++row) {
        if (row > 0) {
            json += ',';
        }
        json += rows.valueView(row, 0);
    }
    json += ']';
    return json;
}

// Runs a read as the identity in one round trip: the transaction's start, the role, the statements
// and the commit go together. Repeatable read lets the count and the rows see the same rows. The
// statements are planned anew each time, for their texts come from the request.
RangeRows readAs(PgConnection &connection, const ReadStatements &read, const Identity &identity)
{
    // Results are found by position: begin is 0, the role 1, the count, if asked for, 2, the rows
    // next to last and the commit last. With a count the rows are result 3 of 0 to 4, without one
    // result 2 of 0 to 3. A statement added to this list shifts these places.
    QList<PgStatement> statements{{"begin isolation level repeatable read"_ba, {}}, actingAs(identity)};
    if (read.count) {
        statements.append({.sql = read.count->sql, .values = read.count->values, .keepPlan = false});
    }
    statements.append({.sql = read.rows.sql, .values = read.rows.values, .keepPlan = false});
    statements.append({"commit"_ba, {}});
    try {
        const std::vector<PgResult> results = connection.execAll(statements);
        const PgResult &rows = results[results.size() - 2];
        return RangeRows{.json = jsonArrayOf(rows),
                         .rows = rows.rowCount(),
                         .total =
                             read.count ? std::optional<qint64>(results[2].value(0, 0).toLongLong()) : std::nullopt};
    } catch (const PgException &) {
        // A statement that fails after begin can leave an aborted transaction in the session,
        // where the next request on this connection would fail.
        rollBack(connection);
        throw;
    }
}

// The keys of a written body must all be columns of the table.
void requireColumns(const QStringList &keys, const TableInfo &table)
{
    // RestSql refuses an unknown column too, but with 42703; checking the body's keys first gives
    // them this code and message instead.
    for (const QString &key : keys) {
        if (table.column(key) == nullptr) {
            throw RestError{.status = 400,
                            .code = u"PGRST204"_s,
                            .message =
                                u"Could not find the '%1' column of '%2' in the schema cache"_s.arg(key, table.name),
                            .details = {},
                            .hint = {}};
        }
    }
}

struct InsertedRows {
    QStringList columns;
    QByteArray text; // a JSON array
    qsizetype count = 0;
};

// The rows of an insert: one object or an array of objects. Without a list of columns they
// must all have the same keys, each a column of the table; with one, each row gives what it
// has of those columns and the rest is null.
InsertedRows insertedRows(const HttpRequest &request, const TableInfo &table, const std::optional<QStringList> &columns)
{
    const std::optional<QJsonValue> body = jsonBody(request);
    if (!body || !(body->isObject() || body->isArray())) {
        throw invalidJson();
    }
    // A lone object counts as an array of one, so one loop checks both forms. An empty array
    // passes as well, with a count of 0, and write() then runs no statement.
    const QJsonArray rows = body->isArray() ? body->toArray() : QJsonArray{*body};
    QStringList keys;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (!rows[i].isObject()) {
            throw invalidJson();
        }
        // QJsonObject gives its keys sorted, so {"a":1,"b":2} and {"b":3,"a":4} match.
        const QStringList rowKeys = rows[i].toObject().keys();
        if (i == 0) {
            keys = rowKeys;
        } else if (rowKeys != keys && !columns) {
            throw invalidJson(u"All object keys must match"_s);
        }
    }
    // The list takes the place of the keys found, so a key outside it is ignored rather than
    // refused.
    if (columns) {
        keys = *columns;
    }
    requireColumns(keys, table);
    // The request's own text goes on, not the parsed rows, so the database reads the numbers as
    // they were sent. The insert expects an array, hence the brackets round a single object.
    return {.columns = keys, .text = body->isArray() ? request.body : '[' + request.body + ']', .count = rows.size()};
}

} // namespace

RestService::RestService(PgConnection &database, const IdentityResolver &identities, const SchemaCache &schema)
    : m_database(database), m_identities(identities), m_schema(schema)
{
}

HttpResponse RestService::handle(const HttpRequest &request, const QString &subPath)
{
    const auto resolved = m_identities.resolve(request);
    if (const auto *problem = std::get_if<IdentityProblem>(&resolved)) {
        const bool expired = *problem == IdentityProblem::expiredToken;
        return RestError{.status = 401,
                         .code = expired ? u"PGRST303"_s : u"PGRST301"_s,
                         .message = expired ? u"JWT expired"_s : u"JWT is invalid"_s,
                         .details = {},
                         .hint = {}}
            .response();
    }
    const Identity &identity = std::get<Identity>(resolved);
    // The leading slash is dropped first: /users gives one segment, /rpc/add two. A path that is
    // neither rpc with a name nor one known table ends in PGRST205.
    const QStringList segments = subPath.mid(1).split(u'/');
    try {
        if (segments.size() == 2 && segments[0] == u"rpc"_s) {
            return rpc(request, segments[1], identity);
        }
        const TableInfo *found = segments.size() == 1 ? m_schema.table(segments[0]) : nullptr;
        if (found == nullptr) {
            throw RestError{.status = 400,
                            .code = u"PGRST205"_s,
                            .message =
                                u"Could not find the table 'public.%1' in the schema cache"_s.arg(segments.join(u'/')),
                            .details = {},
                            .hint = {}};
        }
        // Methods other than these two go to write(), which answers the ones it does not handle
        // with 405.
        return request.method == "GET" || request.method == "HEAD" ? read(request, *found, identity)
                                                                   : write(request, *found, identity);
    } catch (const RestError &error) {
        return error.response();
    } catch (const PgException &exception) {
        return RestError::fromDatabase(exception.error(), identity.role).response();
    }
}

BodyLimit RestService::bodyLimit(const HttpRequest &, const QString &)
{
    // The same limit whatever the request or its path, with the refusal ready made in the error
    // form of the other answers.
    return {.bytes = maxJsonBodyBytes,
            .tooLarge = RestError{
                .status = 413,
                .code = u"PGRST413"_s,
                .message = u"Request body too large"_s,
                .details = u"The limit is %1 bytes"_s.arg(maxJsonBodyBytes),
                .hint = {}}.response()};
}

std::optional<PooledRead> RestService::pooledRead(const HttpRequest &request, const QString &subPath)
{
    if (request.method != "GET" && request.method != "HEAD") {
        return std::nullopt;
    }
    const auto resolved = m_identities.resolve(request);
    const QStringList segments = subPath.mid(1).split(u'/');
    const TableInfo *table = segments.size() == 1 ? m_schema.table(segments[0]) : nullptr;
    // A function's path has two segments and so finds no table here, which keeps function calls on
    // handle() and the service's own connection.
    if (!std::holds_alternative<Identity>(resolved) || table == nullptr) {
        return std::nullopt;
    }
    try {
        const RestQuery query = RestQuery::parse(request.query);
        const RestPreferences preferences = RestPreferences::of(request);
        const RowRange range = RowRange::of(request.header("range"), query, m_maxRows);
        const ReadStatements statements = RestSql(*table).select(query, range, preferences.counted);
        // The closure captures by value, since the request and this call's locals may be gone when
        // it runs. It works on the connection it is given, not on m_database.
        return [identity = std::get<Identity>(resolved), preferences, range, statements](PgConnection &connection) {
            const auto answer = [&] {
                return readResponse(readAs(connection, statements, identity), range, preferences);
            };
            try {
                // The inner catch takes database errors only. One that leaves the connection open,
                // such as a query the database refuses, goes on to the outer handlers, as does a
                // RestError from requireOneRow(). Only a closed connection leads to the second
                // try, which is possible because the batch holds selects and no write. If that try
                // fails too, its error is the answer.
                try {
                    return answer();
                } catch (const PgException &) {
                    if (connection.isOpen()) {
                        throw;
                    }
                }
                // The connection was lost since its last read; a new session reads once more.
                return answer();
            } catch (const RestError &error) {
                return error.response();
            } catch (const PgException &exception) {
                return RestError::fromDatabase(exception.error(), identity.role).response();
            }
        };
    } catch (const RestError &) {
        // handle() answers it.
        return std::nullopt;
    }
}

HttpResponse RestService::read(const HttpRequest &request, const TableInfo &table, const Identity &identity)
{
    // The same steps as in pooledRead(), but run at once on the service's connection, with errors
    // left to handle(). A change to how the range or the statements are built has to be made in
    // both, or the same request would get different answers.
    const RestQuery query = RestQuery::parse(request.query);
    const RestPreferences preferences = RestPreferences::of(request);
    const RowRange range = RowRange::of(request.header("range"), query, m_maxRows);
    return readResponse(readAs(m_database, RestSql(table).select(query, range, preferences.counted), identity), range,
                        preferences);
}

HttpResponse RestService::write(const HttpRequest &request, const TableInfo &table, const Identity &identity)
{
    const RestQuery query = RestQuery::parse(request.query);
    const RestPreferences preferences = RestPreferences::of(request);
    // Refused rather than ignored, for the SQL of a write carries no limit: a delete meant for 10
    // rows would otherwise remove every row its filters match.
    if (query.limit || query.offset) {
        throw RestError{.status = 400,
                        .code = u"PGRST100"_s,
                        .message = u"limit and offset apply to reads only"_s,
                        .details = {},
                        .hint = {}};
    }
    const RestSql sql(table);
    // Stays empty when there is nothing to write: an insert of [] or an update with {}. Such a
    // request succeeds with no rows, unless one object was asked for.
    std::optional<SqlStatement> statement;
    int status = preferences.representation ? 200 : 204;
    if (request.method == "POST") {
        const InsertedRows rows = insertedRows(request, table, query.columns);
        // An insert answers 201 with or without its rows, even when it had none to write.
        status = 201;
        if (rows.count > 0) {
            statement = sql.insert(query, rows.columns, rows.text, preferences.onConflict, preferences.representation);
        }
    } else if (request.method == "PATCH") {
        const std::optional<QJsonObject> changes = jsonObjectBody(request);
        if (!changes) {
            throw invalidJson();
        }
        requireColumns(changes->keys(), table);
        if (!changes->isEmpty()) {
            statement = sql.update(query, changes->keys(), request.body, preferences.representation);
        }
    } else if (request.method == "DELETE") {
        statement = sql.remove(query, preferences.representation);
    } else {
        throw RestError{
            .status = 405, .code = u"PGRST117"_s, .message = u"Unsupported HTTP method"_s, .details = {}, .hint = {}};
    }
    qint64 affected = 0;
    QByteArray rows = "[]"_ba;
    if (statement) {
        // The callback runs before the commit, so an update meant for one row that matched three
        // is rolled back and answered with 406.
        const PgResult result = run(*statement, identity, [&](const PgResult &written) {
            // When rows are returned, the statement is a select around the write and gives one
            // result row: the JSON array, then the count. The affected rows would be those of that
            // select, so the count is read from column 1.
            affected = preferences.representation ? written.value(0, 1).toLongLong() : written.affectedRows();
            if (preferences.singular) {
                requireOneRow(affected);
            }
        });
        if (preferences.representation) {
            rows = result.value(0, 0);
        }
    } else if (preferences.singular) {
        // No statement ran, so there is no row to give as an object, and this throws.
        requireOneRow(0);
    }
    HttpResponse response =
        preferences.representation ? rowsResponse(status, rows, preferences.singular) : HttpResponse::empty(status);
    // As PostgREST gives it: the changed rows' range for an update, none for an insert or delete.
    const qint64 ranged = request.method == "PATCH" ? affected : 0;
    response.headers.append(
        {"content-range"_ba,
         RowRange{}.contentRange(ranged, preferences.counted ? std::optional<qint64>(affected) : std::nullopt)});
    return response;
}

HttpResponse RestService::rpc(const HttpRequest &request, const QString &name, const Identity &identity)
{
    if (request.method != "POST") {
        throw RestError{.status = 405,
                        .code = u"PGRST117"_s,
                        .message = u"Functions are called with POST"_s,
                        .details = {},
                        .hint = {}};
    }
    const RestQuery query = RestQuery::parse(request.query);
    // Refused before the call, so that no function runs for a request whose answer cannot be
    // shaped as asked. limit and offset are let through, for they set the range of a function that
    // returns a set.
    if (query.select || !query.filters.isEmpty() || !query.order.isEmpty()) {
        throw notImplemented(u"select, order and filters on a function's result"_s);
    }
    const RestPreferences preferences = RestPreferences::of(request);
    // A blank body is a call without arguments: both the parsed object and the text given to the
    // database become {}.
    const bool empty = request.body.trimmed().isEmpty();
    const std::optional<QJsonObject> arguments =
        empty ? std::optional<QJsonObject>(QJsonObject{}) : jsonObjectBody(request);
    if (!arguments) {
        throw invalidJson();
    }
    const FunctionInfo &function = rpc_call::find(m_schema, name, *arguments);
    const QByteArray argumentsText = empty ? "{}"_ba : request.body;
    // A single result has no range, so the Range header and the singular preference are not looked
    // at, and column 0 is the answer as it stands.
    if (!function.returnsSet) {
        const PgResult result = run(rpc_call::statement(function, *arguments, argumentsText), identity);
        return function.returnsVoid ? HttpResponse::empty(204) : HttpResponse::jsonText(200, result.value(0, 0));
    }
    const RowRange range = RowRange::of(request.header("range"), query, m_maxRows);
    // A function may change data, so its rows are counted before the commit; a wrong number undoes
    // its changes as well.
    const PgResult result =
        run(rpc_call::setStatement(function, *arguments, argumentsText, range), identity, [&](const PgResult &rows) {
            if (preferences.singular) {
                requireOneRow(rows.value(0, 1).toLongLong());
            }
        });
    // The rows (column 0), their number (1) and the number of all rows (2).
    const RangeRows read{.json = result.value(0, 0),
                         .rows = result.value(0, 1).toLongLong(),
                         .total = preferences.counted ? std::optional<qint64>(result.value(0, 2).toLongLong())
                                                      : std::nullopt};
    return rangeResponse(range, read, preferences.singular);
}

PgResult RestService::run(const SqlStatement &statement, const Identity &identity,
                          const std::function<void(const PgResult &)> &accept)
{
    // The role must be taken on inside the transaction and before the statement, or the statement
    // would run with the connection's own rights instead of the caller's. The commit comes last:
    // an exception from the statement or from accept leaves this scope without it, and the change
    // is undone.
    PgTransaction transaction(m_database);
    transaction.actAs(identity);
    PgResult result = transaction.exec(statement.sql, statement.values);
    if (accept) {
        accept(result);
    }
    transaction.commit();
    return result;
}

} // namespace velto::gateway
