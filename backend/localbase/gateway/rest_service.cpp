#include "rest_service.h"

#include "json_body.h"
#include "pg_transaction.h"
#include "rpc_call.h"

#include <QJsonArray>

namespace velto::gateway {

using namespace Qt::StringLiterals;

namespace {

RestError invalidJson(const QString &message = u"Empty or invalid json"_s)
{
    return RestError{.status = 400, .code = u"PGRST102"_s, .message = message, .details = {}, .hint = {}};
}

bool prefers(const HttpRequest &request, QByteArrayView preference)
{
    return request.headerTokens("prefer").contains(preference);
}

// The keys of a written body must all be columns of the table.
void requireColumns(const QStringList &keys, const TableInfo &table)
{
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

// The rows of an insert: one object or an array of objects, all with the same keys, each a
// column of the table.
InsertedRows insertedRows(const HttpRequest &request, const TableInfo &table)
{
    const std::optional<QJsonValue> body = jsonBody(request);
    if (!body || !(body->isObject() || body->isArray())) {
        throw invalidJson();
    }
    const QJsonArray rows = body->isArray() ? body->toArray() : QJsonArray{*body};
    QStringList keys;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (!rows[i].isObject()) {
            throw invalidJson();
        }
        const QStringList rowKeys = rows[i].toObject().keys();
        if (i == 0) {
            keys = rowKeys;
        } else if (rowKeys != keys) {
            throw invalidJson(u"All object keys must match"_s);
        }
    }
    requireColumns(keys, table);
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
        return table(request, *found, identity);
    } catch (const RestError &error) {
        return error.response();
    } catch (const PgException &exception) {
        return RestError::fromDatabase(exception.error(), identity.role).response();
    }
}

BodyLimit RestService::bodyLimit(const HttpRequest &, const QString &)
{
    return {.bytes = maxJsonBodyBytes,
            .tooLarge = RestError{
                .status = 413,
                .code = u"PGRST413"_s,
                .message = u"Request body too large"_s,
                .details = u"The limit is %1 bytes"_s.arg(maxJsonBodyBytes),
                .hint = {}}.response()};
}

HttpResponse RestService::table(const HttpRequest &request, const TableInfo &table, const Identity &identity)
{
    const RestQuery query = RestQuery::parse(request.query);
    const RestSql sql(table);
    const bool representation = prefers(request, "return=representation");
    if (request.method == "GET") {
        const PgResult rows = run(sql.select(query), identity);
        HttpResponse response = HttpResponse::jsonText(200, rows.value(0, 0));
        const qint64 count = rows.value(0, 1).toLongLong();
        response.headers.append(
            {"content-range"_ba, count == 0 ? "*/*"_ba : "0-"_ba + QByteArray::number(count - 1) + "/*"_ba});
        return response;
    }
    if (query.limit || query.offset) {
        throw RestError{.status = 400,
                        .code = u"PGRST100"_s,
                        .message = u"limit and offset apply to reads only"_s,
                        .details = {},
                        .hint = {}};
    }
    std::optional<SqlStatement> statement;
    int status = representation ? 200 : 204;
    if (request.method == "POST") {
        const InsertedRows rows = insertedRows(request, table);
        const OnConflict onConflict = prefers(request, "resolution=merge-duplicates")    ? OnConflict::merge
                                      : prefers(request, "resolution=ignore-duplicates") ? OnConflict::ignore
                                                                                         : OnConflict::fail;
        status = 201;
        if (rows.count > 0) {
            statement = sql.insert(query, rows.columns, rows.text, onConflict, representation);
        }
    } else if (request.method == "PATCH") {
        const std::optional<QJsonObject> changes = jsonObjectBody(request);
        if (!changes) {
            throw invalidJson();
        }
        requireColumns(changes->keys(), table);
        if (!changes->isEmpty()) {
            statement = sql.update(query, changes->keys(), request.body, representation);
        }
    } else if (request.method == "DELETE") {
        statement = sql.remove(query, representation);
    } else {
        throw RestError{
            .status = 405, .code = u"PGRST117"_s, .message = u"Unsupported HTTP method"_s, .details = {}, .hint = {}};
    }
    const std::optional<PgResult> rows = statement ? std::optional<PgResult>(run(*statement, identity)) : std::nullopt;
    if (!representation) {
        return HttpResponse::empty(status);
    }
    return HttpResponse::jsonText(status, rows ? rows->value(0, 0) : "[]"_ba);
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
    const bool empty = request.body.trimmed().isEmpty();
    const std::optional<QJsonObject> arguments =
        empty ? std::optional<QJsonObject>(QJsonObject{}) : jsonObjectBody(request);
    if (!arguments) {
        throw invalidJson();
    }
    const FunctionInfo &function = rpc_call::find(m_schema, name, *arguments);
    const PgResult result = run(rpc_call::statement(function, *arguments, empty ? "{}"_ba : request.body), identity);
    if (function.returnsVoid) {
        return HttpResponse::empty(204);
    }
    return HttpResponse::jsonText(200, result.value(0, 0));
}

PgResult RestService::run(const SqlStatement &statement, const Identity &identity)
{
    PgTransaction transaction(m_database);
    transaction.actAs(identity);
    PgResult result = transaction.exec(statement.sql, statement.values);
    transaction.commit();
    return result;
}

} // namespace velto::gateway
