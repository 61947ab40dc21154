#pragma once

#include "connection_guard.h"

#include <QTcpServer>

namespace velto::gateway {

// A TCP server that puts a ConnectionGuard on every connection before handing it on, so the
// guard reads each arrival ahead of whoever takes the connection.
class GuardedTcpServer : public QTcpServer
{
    Q_OBJECT

public:
    explicit GuardedTcpServer(ConnectionGuard::HeadCheck check, QObject *parent = nullptr);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    ConnectionGuard::HeadCheck m_check;
};

} // namespace velto::gateway
