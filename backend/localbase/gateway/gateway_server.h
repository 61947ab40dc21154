#pragma once

#include "gateway_service.h"
#include "identity_resolver.h"
#include "realtime_handler.h"
#include "traffic_rules.h"

#include <QAbstractHttpServer>
#include <QList>
#include <QString>

#include <utility>

namespace velto::gateway {

// The HTTP server on 127.0.0.1: hands each request to the service whose prefix matches and
// passes WebSocket upgrades of the realtime path to the realtime handler.
class GatewayServer : public QAbstractHttpServer
{
    Q_OBJECT

public:
    static constexpr QStringView realtimePath = u"/realtime/v1/websocket";

    enum class KeyCheck {
        apiKey, // the "apikey" header must hold one of the project's keys, as Supabase's gateway wants
        none,   // the service checks for itself
    };

    explicit GatewayServer(const IdentityResolver &identities, QObject *parent = nullptr);

    // The service answers the paths equal to the prefix or continuing it after a "/".
    void addService(const QString &prefix, GatewayService *service, KeyCheck keyCheck = KeyCheck::apiKey);
    void setRealtimeHandler(RealtimeHandler *handler);
    [[nodiscard]] RealtimeHandler *realtimeHandler() const { return m_realtime; }
    // Failures and delays that tests inject; paths under /_test are never touched.
    void setTrafficRules(TrafficRules *rules);

    // Listens on 127.0.0.1 (port 0 picks a free one); the port, or 0 when that failed.
    [[nodiscard]] quint16 listenLocally(quint16 port);

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    [[nodiscard]] HttpResponse dispatch(const HttpRequest &request);
    void takeWebSockets();

    struct Mount {
        QString prefix;
        GatewayService *service;
        KeyCheck keyCheck;
    };

    const IdentityResolver &m_identities;
    QList<Mount> m_services;
    RealtimeHandler *m_realtime = nullptr;
    TrafficRules *m_trafficRules = nullptr;
};

} // namespace velto::gateway
