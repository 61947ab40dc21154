#pragma once

#include "gateway_server.h"
#include "identity_resolver.h"
#include "jwt_codec.h"
#include "mail_log.h"
#include "pg_connection.h"
#include "realtime/realtime_service.h"

#include <QUrl>

#include <memory>
#include <vector>

namespace velto::gateway {

// The whole gateway of one run: the per-run secret and keys, the database connection, the
// services and the server that routes to them.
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
    [[nodiscard]] const QByteArray &conninfo() const { return m_conninfo; }
    [[nodiscard]] const JwtCodec &jwt() const { return m_jwt; }
    [[nodiscard]] const IdentityResolver &identities() const { return m_identities; }
    [[nodiscard]] GatewayServer &server() { return m_server; }

private:
    template <typename Service>
    Service &mount(const QString &prefix, std::unique_ptr<Service> service,
                   GatewayServer::KeyCheck keyCheck = GatewayServer::KeyCheck::apiKey);

    QByteArray m_conninfo;
    JwtCodec m_jwt;
    IdentityResolver m_identities;
    PgConnection m_database;
    RealtimeService m_realtime;
    GatewayServer m_server;
    MailLog m_mails;
    std::vector<std::unique_ptr<GatewayService>> m_services;
    quint16 m_port = 0;
    QString m_error;
};

} // namespace velto::gateway
