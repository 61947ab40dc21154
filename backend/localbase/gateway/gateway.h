#pragma once

#include "account_purge.h"
#include "function_replies.h"
#include "gateway_server.h"
#include "identity_resolver.h"
#include "jwt_codec.h"
#include "mail_log.h"
#include "pg_connection.h"
#include "pg_read_pool.h"
#include "schema_cache.h"
#include "traffic_rules.h"

#include <QUrl>

#include <memory>
#include <vector>

namespace velto::gateway {

// The whole gateway of one run: the per-run secret and keys, the database connection, the pool
// of connections for reads, the services and the server that routes to them.
class Gateway
{
public:
    // conninfo: how to reach the cluster as its owner (a libpq string or URL).
    explicit Gateway(const QByteArray &conninfo);
    ~Gateway();

    // Connects and starts listening; false with errorMessage() when either fails.
    [[nodiscard]] bool start(quint16 port);
    [[nodiscard]] QString errorMessage() const { return m_error; }

    [[nodiscard]] QUrl url() const;
    [[nodiscard]] const IdentityResolver &identities() const { return m_identities; }

    // For the realtime module, which keeps connections of its own: how to reach the cluster,
    // and where the server hands it the WebSocket connections.
    [[nodiscard]] const QByteArray &conninfo() const { return m_conninfo; }
    void setRealtimeHandler(RealtimeHandler *handler) { m_server.setRealtimeHandler(handler); }

private:
    template <typename Service>
    Service &mount(const QString &prefix, std::unique_ptr<Service> service,
                   GatewayServer::KeyCheck keyCheck = GatewayServer::KeyCheck::apiKey);

    QByteArray m_conninfo;
    JwtCodec m_jwt;
    IdentityResolver m_identities;
    PgConnection m_database;
    GatewayServer m_server;
    // Ends before the server it answers through.
    PgReadPool m_reads;
    MailLog m_mails;
    SchemaCache m_schema;
    TrafficRules m_trafficRules;
    FunctionReplies m_functionReplies;
    std::vector<std::unique_ptr<GatewayService>> m_services;
    std::unique_ptr<AccountPurge> m_accountPurge;
    quint16 m_port = 0;
    QString m_error;
};

} // namespace velto::gateway
