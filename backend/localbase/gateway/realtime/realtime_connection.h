#pragma once

#include "channel_frame.h"
#include "identity_resolver.h"
#include "phoenix_message.h"
#include "published_tables.h"
#include "realtime_channel.h"
#include "subscription_registry.h"

#include <QObject>
#include <QWebSocket>

#include <memory>
#include <variant>
#include <vector>

namespace velto::gateway {

// One WebSocket of /realtime/v1/websocket speaking Supabase Realtime's Phoenix protocol
// (vsn 1.0.0): heartbeats on "phoenix", and per "realtime:<name>" topic phx_join with
// postgres_changes, access_token and phx_leave. The socket's "apikey" must be a project key;
// its "access_token" (or else the key) acts for joins that bring no token of their own. Its
// channels are kept in the registry, from which the fan-out makes their change frames.
class RealtimeConnection : public QObject
{
    Q_OBJECT

public:
    RealtimeConnection(std::unique_ptr<QWebSocket> socket, quint64 id, const IdentityResolver &identities,
                       const PublishedTables &tables, SubscriptionRegistry &subscriptions, QObject *parent = nullptr);
    ~RealtimeConnection() override;

    // Sends the frames of the channels still joined; those of a channel gone since are dropped.
    void sendChanges(const QList<ChannelFrame> &frames);
    // Ends the channel, if still joined, with a postgres_changes error first.
    void endChannel(quint64 channelId, const QString &reason);
    // Cuts the socket without a closing handshake.
    void drop();

Q_SIGNALS:
    void closed();

private:
    void refuse(QWebSocketProtocol::CloseCode code, const QString &reason);
    void receive(const QString &text);
    void join(const PhoenixMessage &message);
    void leave(const RealtimeChannel &channel, const PhoenixMessage &message);
    void renewToken(RealtimeChannel &channel, const PhoenixMessage &message);
    // Ends the channel with an error of the extension first, as when its token fails.
    void shutDown(const RealtimeChannel &channel, const QString &extension, const QString &reason);
    void close(const RealtimeChannel &channel);
    void watchExpiry(RealtimeChannel &channel);
    void send(const PhoenixMessage &message);
    void sendSystem(const RealtimeChannel &channel, const QString &extension, const QString &status,
                    const QString &message);

    [[nodiscard]] RealtimeChannel *channelOn(const QString &topic) const;
    [[nodiscard]] RealtimeChannel *channelWithId(quint64 channelId) const;
    // The identity of a token, or why it is refused.
    [[nodiscard]] std::variant<Identity, QString> identityOf(const QByteArray &token) const;

    std::unique_ptr<QWebSocket> m_socket;
    quint64 m_id;
    const IdentityResolver &m_identities;
    const PublishedTables &m_tables;
    SubscriptionRegistry &m_subscriptions;
    QByteArray m_socketToken;
    std::vector<std::unique_ptr<RealtimeChannel>> m_channels;
    qint64 m_lastBindingId = 0;
    quint64 m_lastChannelId = 0;
};

} // namespace velto::gateway
