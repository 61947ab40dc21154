#pragma once

#include "gateway_service.h"
#include "identity_resolver.h"
#include "pg_connection.h"
#include "rest_error.h"
#include "rest_sql.h"
#include "schema_cache.h"

namespace velto::gateway {

// /rest/v1: PostgREST's table interface (/<table>) and functions (/rpc/<name>) over "public".
// Each request runs in its own transaction as the token's role with its claims, so row-level
// security decides what it may read and change.
class RestService : public GatewayService
{
public:
    RestService(PgConnection &database, const IdentityResolver &identities, const SchemaCache &schema);

    [[nodiscard]] HttpResponse handle(const HttpRequest &request, const QString &subPath) override;
    [[nodiscard]] BodyLimit bodyLimit(const HttpRequest &head, const QString &subPath) override;

private:
    [[nodiscard]] HttpResponse table(const HttpRequest &request, const TableInfo &table, const Identity &identity);
    [[nodiscard]] HttpResponse rpc(const HttpRequest &request, const QString &name, const Identity &identity);
    // Runs the statement as the identity and commits.
    [[nodiscard]] PgResult run(const SqlStatement &statement, const Identity &identity);

    PgConnection &m_database;
    const IdentityResolver &m_identities;
    const SchemaCache &m_schema;
};

} // namespace velto::gateway
