#pragma once

#include <QByteArray>
#include <QTcpSocket>
#include <QUrl>

#include <optional>

namespace velto::test {

// One answer read off a raw connection.
struct RawResponse {
    int status = 0;
    QByteArray head;
    QByteArray body;

    // The first header of that name, compared without case.
    [[nodiscard]] QByteArray header(QByteArrayView name) const;
};

// A bare TCP connection to a gateway, for what a standard client does not send: a head without
// its body, a body past its length, an old HTTP version, one request after another on the same
// connection.
class RawConnection
{
public:
    static constexpr int waitMs = 10'000;

    explicit RawConnection(const QUrl &gateway);

    // Whether everything was handed to the network; false when the gateway closed the
    // connection before taking it all.
    bool send(const QByteArray &bytes);
    // The next whole answer (its length from Content-Length), or none when the connection closed
    // or nothing came in time.
    [[nodiscard]] std::optional<RawResponse> read(int timeoutMs = waitMs);
    // Waits until the gateway closes the connection; false when it stays open that long.
    [[nodiscard]] bool waitForClose(int timeoutMs = waitMs);

private:
    QTcpSocket m_socket;
    QByteArray m_received;
};

// A request head with the given lines after the request line, ending in the empty line.
[[nodiscard]] QByteArray requestHead(const QByteArray &requestLine, const QList<QByteArray> &headers);

} // namespace velto::test
