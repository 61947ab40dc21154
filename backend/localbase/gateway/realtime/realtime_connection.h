#pragma once

#include "change_views.h"
#include "identity_resolver.h"
#include "phoenix_message.h"
#include "published_tables.h"
#include "realtime_channel.h"
#include "row_change.h"

#include <QObject>
#include <QWebSocket>

#include <memory>
#include <variant>
#include <vector>

namespace velto::gateway {

// One WebSocket of /realtime/v1/websocket speaking Supabase Realtime's Phoenix protocol
// (vsn 1.0.0): heartbeats on "phoenix", and per "realtime:<name>" topic phx_join with
// postgres_changes, access_token and phx_leave. The socket's "apikey" must be a project key;
// its "access_token" (or else the key) acts for joins that bring no token of their own.
class RealtimeConnection : public QObject
{
    Q_OBJECT

public:
    RealtimeConnection(std::unique_ptr<QWebSocket> socket, const IdentityResolver &identities,
                       const PublishedTables &tables, QObject *parent = nullptr);
    ~RealtimeConnection() override;

    // Pushes the change to each channel that wants it and whose identity may see the row.
    void deliver(const RowChange &change, ChangeViews &views);
    // Cuts the socket without a closing handshake.
    void drop();

signals:
    void closed();

private:
    void refuse(QWebSocketProtocol::CloseCode code, const QString &reason);
    void receive(const QString &text);
    void join(const PhoenixMessage &message);
    void leave(const RealtimeChannel &channel, const PhoenixMessage &message);
    void renewToken(RealtimeChannel &channel, const PhoenixMessage &message);
    // Ends the channel with a "system" error first, as when its token fails.
    void shutDown(const RealtimeChannel &channel, const QString &reason);
    void close(const RealtimeChannel &channel);
    void watchExpiry(RealtimeChannel &channel);
    void send(const PhoenixMessage &message);
    void sendSystem(const RealtimeChannel &channel, const QString &extension, const QString &status,
                    const QString &message);

    [[nodiscard]] RealtimeChannel *channelOn(const QString &topic) const;
    // The identity of a token, or why it is refused.
    [[nodiscard]] std::variant<Identity, QString> identityOf(const QByteArray &token) const;

    std::unique_ptr<QWebSocket> m_socket;
    const IdentityResolver &m_identities;
    const PublishedTables &m_tables;
    QByteArray m_socketToken;
    std::vector<std::unique_ptr<RealtimeChannel>> m_channels;
    qint64 m_lastBindingId = 0;
};

} // namespace velto::gateway
