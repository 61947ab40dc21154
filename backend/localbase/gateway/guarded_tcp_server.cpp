/*
 * Sets up each accepted socket by hand, because the guard has to be attached before
 * addPendingConnection() offers the connection to the HTTP server.
 */
#include "guarded_tcp_server.h"

#include <QTcpSocket>

namespace velto::gateway {

GuardedTcpServer::GuardedTcpServer(ConnectionGuard::HeadCheck check, QObject *parent)
    : QTcpServer(parent), m_check(std::move(check))
{
}

void GuardedTcpServer::incomingConnection(qintptr descriptor)
{
    auto *socket = new QTcpSocket(this);
    socket->setSocketDescriptor(descriptor);
    new ConnectionGuard(socket, m_check);
    addPendingConnection(socket);
}

} // namespace velto::gateway
