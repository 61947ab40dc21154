#pragma once

#include <QList>
#include <QString>
#include <QWebSocket>

#include <memory>

namespace velto::gateway {

// A channel that a connection has joined, and the user it acts for ("" for a key alone).
struct JoinedChannel {
    QString topic;
    QString userId;
};

// Where the server hands the WebSocket connections of the realtime path. The socket's
// requestUrl() still carries the query (apikey, vsn); the handler owns the connection from here.
class RealtimeHandler
{
public:
    virtual ~RealtimeHandler() = default;

    virtual void acceptConnection(std::unique_ptr<QWebSocket> socket) = 0;
    // Cuts every open connection without a closing handshake, as a lost network does; how many.
    virtual int dropConnections() = 0;
    // Every channel joined at this moment, on all connections.
    [[nodiscard]] virtual QList<JoinedChannel> joinedChannels() const = 0;
};

} // namespace velto::gateway
