#pragma once

#include "backend_client.h"
#include "base/scheduler.h"
#include "network_stack.h"
#include "realtime_channel.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <chrono>
#include <memory>
#include <optional>

namespace velto::backend {

struct RealtimeTiming {
    std::chrono::milliseconds heartbeat{25'000};
    std::chrono::milliseconds joinTimeout{10'000};
    // Waits before reconnecting a lost socket and before rejoining a failed channel; the last repeats.
    QList<std::chrono::milliseconds> retryDelays{std::chrono::seconds(1), std::chrono::seconds(2),
                                                 std::chrono::seconds(5), std::chrono::seconds(10)};
};

// The project's realtime service over one WebSocket (Phoenix protocol, vsn 1.0.0) shared by
// every channel. The socket opens with the first channel and closes with the last; a lost
// socket is reopened with growing waits and every channel joins again. Joins carry the user's
// access token, and a renewed token is pushed to every joined channel.
class RealtimeClient : public QObject
{
    Q_OBJECT

public:
    // The scheduler must outlive this client. Loads the network library (networkStack()) and
    // throws as it does when that fails.
    RealtimeClient(const QUrl &projectUrl, QString apiKey, Scheduler &scheduler, RealtimeTiming timing = {},
                   QObject *parent = nullptr);
    ~RealtimeClient() override;

    // The source stays owned by the caller and must outlive this client.
    void setAccessTokenSource(AccessTokenSource *source) { m_tokenSource = source; }

    // A new channel, owned by this client until removeChannel.
    [[nodiscard]] RealtimeChannel *channel(const QString &name);
    // Leaves the channel and deletes it later; the socket closes with the last channel.
    void removeChannel(RealtimeChannel *channel);
    [[nodiscard]] qsizetype channelCount() const { return m_channels.size(); }

    // Pushed to every joined channel; called after each renewal of the session.
    void pushAccessToken(const QString &token);

    [[nodiscard]] bool isConnected() const { return m_socket->isConnected(); }
    [[nodiscard]] QUrl socketUrl() const;
    [[nodiscard]] const RealtimeTiming &timing() const { return m_timing; }

Q_SIGNALS:
    void connected();
    void disconnected();

private:
    friend class RealtimeChannel;

    void join(RealtimeChannel *channel);
    [[nodiscard]] QCoro::Task<> sendJoin(QPointer<RealtimeChannel> channel);
    QString push(const QString &topic, const QString &event, const QJsonObject &payload, const QString &joinRef = {});
    [[nodiscard]] std::chrono::milliseconds retryDelay(qsizetype failures) const;
    void ensureConnected();
    void onConnected();
    void onDisconnected();
    void onMessage(const QString &text);
    void heartbeat();

    QUrl m_projectUrl;
    QString m_apiKey;
    Scheduler &m_scheduler;
    RealtimeTiming m_timing;
    AccessTokenSource *m_tokenSource = nullptr;
    std::unique_ptr<WebSocketLink> m_socket;
    QList<RealtimeChannel *> m_channels;
    Timer m_heartbeatTimer;
    Timer m_reconnectTimer;
    QString m_pendingHeartbeat;
    qsizetype m_failedConnects = 0;
    quint64 m_nextRef = 1;
};

} // namespace velto::backend
