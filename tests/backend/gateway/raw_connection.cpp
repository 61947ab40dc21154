/*
 * Writes hand-made HTTP bytes to a gateway over TCP and cuts whole answers out of what comes back.
 * Both read and waitForClose add to m_received; read removes one answer and leaves the rest, so
 * several answers on one connection come out in turn.
 */
#include "raw_connection.h"

#include "support/wait_until.h"

#include <QDeadlineTimer>

namespace velto::test {

QByteArray RawResponse::header(QByteArrayView name) const
{
    // Splitting at the newline leaves a carriage return at the line's end; trimmed() removes it
    // from the value.
    for (const QByteArray &line : head.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && QByteArrayView(line).first(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0) {
            return line.mid(colon + 1).trimmed();
        }
    }
    return {};
}

RawConnection::RawConnection(const QUrl &gateway)
{
    m_socket.connectToHost(gateway.host(), quint16(gateway.port()));
    m_socket.waitForConnected(waitMs);
}

bool RawConnection::send(const QByteArray &bytes)
{
    if (m_socket.write(bytes) != bytes.size()) {
        return false;
    }
    const QDeadlineTimer deadline(waitMs);
    while (m_socket.bytesToWrite() > 0) {
        if (m_socket.state() != QAbstractSocket::ConnectedState || deadline.hasExpired()) {
            return false;
        }
        m_socket.waitForBytesWritten(50);
    }
    return true;
}

std::optional<RawResponse> RawConnection::read(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        m_received += m_socket.readAll();
        const qsizetype headEnd = m_received.indexOf("\r\n\r\n");
        if (headEnd >= 0) {
            // In "HTTP/1.1 200 OK" the three characters from position 9 are the status. A missing
            // Content-Length counts as 0, giving an empty body. With the head ending at 100 and a
            // length of 20, the answer is whole at 124 bytes.
            RawResponse response{.status = m_received.mid(9, 3).toInt(), .head = m_received.left(headEnd), .body = {}};
            const qsizetype bodyLength = response.header("content-length").toLongLong();
            if (m_received.size() >= headEnd + 4 + bodyLength) {
                response.body = m_received.mid(headEnd + 4, bodyLength);
                m_received.remove(0, headEnd + 4 + bodyLength);
                return response;
            }
        }
        // A closed socket may still hold unread bytes, so the wait ends early once those are
        // drained too.
        if (m_socket.state() != QAbstractSocket::ConnectedState && m_socket.bytesAvailable() == 0) {
            return std::nullopt;
        }
        m_socket.waitForReadyRead(50);
    }
    return std::nullopt;
}

bool RawConnection::waitForClose(int timeoutMs)
{
    return waitUntil(
        [this] {
            m_received += m_socket.readAll();
            return m_socket.state() == QAbstractSocket::UnconnectedState;
        },
        std::chrono::milliseconds(timeoutMs));
}

QByteArray requestHead(const QByteArray &requestLine, const QList<QByteArray> &headers)
{
    QByteArray head = requestLine + "\r\n";
    for (const QByteArray &header : headers) {
        head += header + "\r\n";
    }
    return head + "\r\n";
}

} // namespace velto::test
