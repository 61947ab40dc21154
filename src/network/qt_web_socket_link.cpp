#include "qt_web_socket_link.h"

namespace velto::backend {

QtWebSocketLink::QtWebSocketLink(Handlers handlers) : m_handlers(std::move(handlers))
{
    QObject::connect(&m_socket, &QWebSocket::connected, &m_socket, [this] { m_handlers.connected(); });
    QObject::connect(&m_socket, &QWebSocket::textMessageReceived, &m_socket,
                     [this](const QString &text) { m_handlers.message(text); });
    QObject::connect(&m_socket, &QWebSocket::stateChanged, &m_socket, [this](QAbstractSocket::SocketState state) {
        if (state == QAbstractSocket::UnconnectedState)
            m_handlers.unconnected();
    });
}

QtWebSocketLink::~QtWebSocketLink()
{
    // The socket reports its closing while its owner is already going; nobody may hear it.
    m_socket.disconnect();
    m_socket.abort();
}

} // namespace velto::backend
