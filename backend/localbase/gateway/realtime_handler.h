#pragma once

#include <QWebSocket>

#include <memory>

namespace velto::gateway {

// Where the server hands the WebSocket connections of the realtime path. The socket's
// requestUrl() still carries the query (apikey, vsn); the handler owns the connection from here.
class RealtimeHandler
{
public:
    virtual ~RealtimeHandler() = default;

    virtual void acceptConnection(std::unique_ptr<QWebSocket> socket) = 0;
    // Cuts every open connection without a closing handshake, as a lost network does; how many.
    virtual int dropConnections() = 0;
};

} // namespace velto::gateway
