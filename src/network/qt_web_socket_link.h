/*
 * Passes the link's calls on to a QWebSocket and reports its events through the handlers given at
 * construction.
 */
#pragma once

#include "data/backend/network_stack.h"

#include <QWebSocket>

namespace velto::backend {

// One QWebSocket.
class QtWebSocketLink final : public WebSocketLink
{
public:
    explicit QtWebSocketLink(Handlers handlers);
    ~QtWebSocketLink() override;

    void open(const QUrl &url) override { m_socket.open(url); }
    void close() override { m_socket.close(); }
    void abort() override { m_socket.abort(); }
    void sendText(const QString &text) override { m_socket.sendTextMessage(text); }
    // Not the opposite of isUnconnected(): while the socket is connecting or closing, both are
    // false.
    [[nodiscard]] bool isConnected() const override { return m_socket.state() == QAbstractSocket::ConnectedState; }
    [[nodiscard]] bool isUnconnected() const override { return m_socket.state() == QAbstractSocket::UnconnectedState; }

private:
    // Declared before the socket and so destroyed after it, since the socket's connections call
    // these.
    Handlers m_handlers;
    QWebSocket m_socket;
};

} // namespace velto::backend
