#pragma once

#include "gateway_service.h"
#include "identity_resolver.h"
#include "pg_connection.h"
#include "rest_error.h"
#include "rest_preferences.h"
#include "rest_query.h"
#include "rest_sql.h"
#include "schema_cache.h"

#include <functional>

namespace velto::gateway {

// /rest/v1: PostgREST's table interface (/<table>) and functions (/rpc/<name>) over "public".
// Each request runs in its own transaction as the token's role with its claims, so row-level
// security decides what it may read and change. Reads answer at most maxRows() rows, as
// PostgREST's max-rows does, with the range in Content-Range.
class RestService : public GatewayService
{
public:
    // A hosted project's default.
    static constexpr qint64 defaultMaxRows = 1000;

    RestService(PgConnection &database, const IdentityResolver &identities, const SchemaCache &schema);

    [[nodiscard]] HttpResponse handle(const HttpRequest &request, const QString &subPath) override;
    [[nodiscard]] BodyLimit bodyLimit(const HttpRequest &head, const QString &subPath) override;
    // A read of a table, once its identity, table and query are found good; the rest go through
    // handle(), which answers what is wrong with them.
    [[nodiscard]] std::optional<PooledRead> pooledRead(const HttpRequest &request, const QString &subPath) override;

    [[nodiscard]] qint64 maxRows() const { return m_maxRows; }
    void setMaxRows(qint64 rows) { m_maxRows = rows; }

private:
    [[nodiscard]] HttpResponse read(const HttpRequest &request, const TableInfo &table, const Identity &identity);
    [[nodiscard]] HttpResponse write(const HttpRequest &request, const TableInfo &table, const Identity &identity);
    [[nodiscard]] HttpResponse rpc(const HttpRequest &request, const QString &name, const Identity &identity);
    // Runs the statement as the identity and commits, unless `accept` throws on its result,
    // which rolls it back.
    PgResult run(const SqlStatement &statement, const Identity &identity,
                 const std::function<void(const PgResult &)> &accept = {});

    PgConnection &m_database;
    const IdentityResolver &m_identities;
    const SchemaCache &m_schema;
    qint64 m_maxRows = defaultMaxRows;
};

} // namespace velto::gateway
