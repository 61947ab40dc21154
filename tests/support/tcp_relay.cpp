/*
 * Pairs each accepted connection with a new one to the real server and copies bytes both ways as
 * they arrive. Either side closing closes the other. Stopping cuts every open pair, and the port
 * chosen at the first start is kept, so the URL stays valid across restarts.
 */
#include "tcp_relay.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <stdexcept>
#include <string>
#include <utility>

namespace velto::test {

TcpRelay::TcpRelay(const QUrl &server, QObject *parent)
    : QObject(parent), m_server(server), m_listener(new QTcpServer(this))
{
    connect(m_listener, &QTcpServer::newConnection, this, &TcpRelay::relay);
    start();
}

TcpRelay::~TcpRelay()
{
    stop();
}

QUrl TcpRelay::url() const
{
    QUrl url = m_server;
    url.setPort(m_port);
    return url;
}

void TcpRelay::stop()
{
    m_listener->close();
    // Sockets that ended earlier have deleted themselves, leaving null pointers in the list.
    for (const QPointer<QTcpSocket> &socket : std::exchange(m_sockets, {})) {
        if (socket != nullptr) {
            socket->abort();
            socket->deleteLater();
        }
    }
}

void TcpRelay::start()
{
    // On the first start the port is 0, so the system picks a free one; later starts ask for that
    // same number.
    if (!m_listener->listen(QHostAddress::LocalHost, m_port))
        throw std::runtime_error("relay: cannot listen on " + std::to_string(m_port));
    m_port = m_listener->serverPort();
}

void TcpRelay::relay()
{
    while (QTcpSocket *client = m_listener->nextPendingConnection()) {
        auto *server = new QTcpSocket(this);
        // The listener owns its pending sockets until they are reparented.
        client->setParent(this);
        m_sockets << client << server;
        // What comes before the server's side is up waits in the client's socket.
        const auto pass = [](QTcpSocket *from, QTcpSocket *to) {
            if (to->state() == QAbstractSocket::ConnectedState)
                to->write(from->readAll());
        };
        connect(server, &QTcpSocket::connected, client, [=] { pass(client, server); });
        connect(client, &QTcpSocket::readyRead, server, [=] { pass(client, server); });
        connect(server, &QTcpSocket::readyRead, client, [=] { pass(server, client); });
        connect(client, &QTcpSocket::disconnected, server, &QTcpSocket::disconnectFromHost);
        connect(server, &QTcpSocket::disconnected, client, &QTcpSocket::disconnectFromHost);
        connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
        connect(server, &QTcpSocket::disconnected, server, &QObject::deleteLater);
        // A refused connection never emits disconnected, so without this the client would stay
        // open with nobody behind it.
        connect(server, &QTcpSocket::errorOccurred, client, [client] { client->abort(); });
        server->connectToHost(m_server.host(), static_cast<quint16>(m_server.port()));
    }
}

} // namespace velto::test
