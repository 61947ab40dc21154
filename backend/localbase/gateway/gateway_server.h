#pragma once

#include "gateway_service.h"
#include "identity_resolver.h"
#include "pg_read_pool.h"
#include "realtime_handler.h"
#include "request_head.h"
#include "traffic_rules.h"

#include <QAbstractHttpServer>
#include <QHash>
#include <QList>
#include <QQueue>
#include <QString>

#include <optional>
#include <utility>

namespace velto::gateway {

// The HTTP server on 127.0.0.1: judges each request by its head before its body is read, hands
// it to the service whose prefix matches and passes WebSocket upgrades of the realtime path to
// the realtime handler. Reads go to the read pool, when there is one, so that reads on different
// connections run side by side; the requests of one connection are still answered one after
// another, in their order.
class GatewayServer : public QAbstractHttpServer
{
    Q_OBJECT

public:
    static constexpr QStringView realtimePath = u"/realtime/v1/websocket";
    // The largest realtime frame and message taken in; a bigger one closes the socket (1009).
    static constexpr quint64 maxRealtimeMessageBytes = 1024 * 1024;

    enum class KeyCheck {
        apiKey,     // the "apikey" header must hold one of the project's keys, as Supabase's gateway wants
        serviceKey, // only the service key opens it
    };

    explicit GatewayServer(const IdentityResolver &identities, QObject *parent = nullptr);

    // The service answers the paths equal to the prefix or continuing it after a "/".
    void addService(const QString &prefix, GatewayService *service, KeyCheck keyCheck = KeyCheck::apiKey);
    void setRealtimeHandler(RealtimeHandler *handler);
    [[nodiscard]] RealtimeHandler *realtimeHandler() const { return m_realtime; }
    // Failures and delays that tests inject; paths under /_test are never touched.
    void setTrafficRules(TrafficRules *rules);
    void setReadPool(PgReadPool *pool) { m_readPool = pool; }

    // Listens on 127.0.0.1 (port 0 picks a free one); the port, or 0 when that failed.
    [[nodiscard]] quint16 listenLocally(quint16 port);

    // The answer to a request, judged by its key as one from outside; also for requests the
    // database queues for the gateway (AccountPurge). Injected failures and delays do not apply.
    [[nodiscard]] HttpResponse dispatch(const HttpRequest &request);

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    struct Mount {
        QString prefix;
        GatewayService *service;
        KeyCheck keyCheck;
    };
    struct Pending {
        HttpRequest request;
        Delivery delivery;
    };
    // The requests of one connection waiting for a pooled read before them to be answered.
    struct Line {
        bool reading = false;
        QQueue<Pending> waiting;
    };

    [[nodiscard]] const Mount *mountFor(const QString &path) const;
    // The refusal of a request by its head: a missing or wrong key, or a body past the limit.
    [[nodiscard]] std::optional<HttpResponse> refusal(const RequestHead &head) const;
    [[nodiscard]] std::optional<HttpResponse> keyRefusal(const Mount &mount, const HttpRequest &request) const;
    // Answers the request, or hands it to the read pool and gives false: the connection's later
    // requests then wait in its line.
    bool answer(QTcpSocket *socket, const HttpRequest &request, Delivery delivery);
    [[nodiscard]] std::optional<PooledRead> pooledRead(const HttpRequest &request) const;
    void send(QTcpSocket *socket, const HttpRequest &request, const HttpResponse &response, Delivery delivery);
    // Answers what waited in the connection's line after its pooled read.
    void goOn(QTcpSocket *socket);
    void takeWebSockets();

    const IdentityResolver &m_identities;
    QList<Mount> m_services;
    RealtimeHandler *m_realtime = nullptr;
    TrafficRules *m_trafficRules = nullptr;
    PgReadPool *m_readPool = nullptr;
    QHash<QTcpSocket *, Line> m_lines;
};

} // namespace velto::gateway
