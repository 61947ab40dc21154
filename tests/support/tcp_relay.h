#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QTcpServer;
class QTcpSocket;

namespace velto::test {

// A relay on 127.0.0.1 in front of a server, for taking that server out of reach and back: while
// stopped, connections are refused and those open are cut, as when the server goes down; started
// again, it listens on the same port.
class TcpRelay : public QObject
{
public:
    // Listens at once; throws std::runtime_error when it cannot.
    explicit TcpRelay(const QUrl &server, QObject *parent = nullptr);
    ~TcpRelay() override;

    // The server's address with the relay's port.
    [[nodiscard]] QUrl url() const;

    void stop();
    // Throws std::runtime_error when the port cannot be taken again.
    void start();

private:
    void relay();

    QUrl m_server;
    QTcpServer *m_listener;
    quint16 m_port = 0;
    QList<QPointer<QTcpSocket>> m_sockets;
};

} // namespace velto::test
