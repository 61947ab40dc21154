/*
 * Follows the bytes of one socket through the stages of a small state machine, peeking so that the
 * server's parser still finds them. arrive() walks the new bytes in a loop, so several requests in
 * one arrival are each judged. An admitted request leaves its keep-alive flag in a queue that
 * takeKeepAlive() empties in arrival order; a refusal cuts the parser off and drains the socket
 * until a timer ends it.
 */
#include "connection_guard.h"

#include <QTcpSocket>

namespace velto::gateway {

using namespace Qt::Literals::StringLiterals;

ConnectionGuard::ConnectionGuard(QTcpSocket *socket, HeadCheck check)
    : QObject(socket), m_socket(socket), m_check(std::move(check))
{
    connect(m_socket, &QTcpSocket::readyRead, this, &ConnectionGuard::arrive);
    m_pause.setSingleShot(true);
    m_pause.setInterval(lingeringPause);
    connect(&m_pause, &QTimer::timeout, m_socket, &QTcpSocket::disconnectFromHost);
    // Started once in refuse(), while m_pause starts over with each arrival, so a client that
    // never pauses is still cut off after five seconds.
    m_lingering.setSingleShot(true);
    m_lingering.setInterval(lingering);
    connect(&m_lingering, &QTimer::timeout, m_socket, &QTcpSocket::abort);
}

ConnectionGuard *ConnectionGuard::of(QTcpSocket *socket)
{
    return socket->findChild<ConnectionGuard *>(QString(), Qt::FindDirectChildrenOnly);
}

bool ConnectionGuard::takeKeepAlive()
{
    // With no admitted request waiting, the answer is to close.
    return m_keepAlive.isEmpty() ? false : m_keepAlive.dequeue();
}

void ConnectionGuard::arrive()
{
    // Runs before the server's parser, which has read everything that came before: what is
    // available now is exactly what is new.
    const qint64 available = m_socket->bytesAvailable();
    qint64 offset = 0;
    while (offset < available) {
        switch (m_stage) {
        case Stage::head:
            offset += takeHead(offset, available);
            break;
        case Stage::body: {
            // With 100 bytes available and 30 of the body left, 30 are counted here and the other
            // 70 are read as the next head.
            const qint64 counted = std::min(available - offset, m_bodyLeft);
            m_bodyLeft -= counted;
            offset += counted;
            if (m_bodyLeft == 0) {
                m_stage = Stage::head;
            }
            break;
        }
        case Stage::upgraded:
            return;
        case Stage::refused:
            m_socket->skip(m_socket->bytesAvailable());
            m_pause.start();
            return;
        }
    }
}

qint64 ConnectionGuard::takeHead(qint64 offset, qint64 available)
{
    // The 4 extra bytes leave room for the blank line that ends a head of exactly the maximum
    // size.
    const qint64 wanted = std::min<qint64>(available - offset, RequestHead::maxBytes + 4 - m_head.size());
    const QByteArray arrived = m_socket->peek(offset + wanted).sliced(offset);
    const qsizetype before = m_head.size();
    m_head += arrived;
    const qsizetype end = RequestHead::end(m_head);
    if (end < 0) {
        if (m_head.size() > RequestHead::maxBytes) {
            refuse(HttpResponse::json(431, QJsonObject{{u"message"_s, u"Request Header Fields Too Large"_s}}));
        }
        return arrived.size();
    }
    const QByteArray head = m_head.left(end);
    m_head.clear();
    const auto parsed = RequestHead::parse(head);
    if (const auto *refusal = std::get_if<HttpResponse>(&parsed)) {
        refuse(*refusal);
    } else {
        judge(std::get<RequestHead>(parsed));
    }
    // Only this arrival's share: with 10 bytes held from before and a head ending at 50, it took
    // 40.
    return end - before;
}

void ConnectionGuard::judge(const RequestHead &head)
{
    if (head.upgrade) {
        m_stage = Stage::upgraded;
        return;
    }
    if (const std::optional<HttpResponse> refusal = m_check(head)) {
        refuse(*refusal);
        return;
    }
    m_keepAlive.enqueue(head.keepAlive);
    if (head.expectsContinue && head.bodyBytes > 0) {
        m_socket->write("HTTP/1.1 100 Continue\r\n\r\n");
    }
    m_bodyLeft = head.bodyBytes;
    m_stage = m_bodyLeft > 0 ? Stage::body : Stage::head;
}

void ConnectionGuard::refuse(const HttpResponse &response)
{
    m_stage = Stage::refused;
    // The server's parser reads nothing more: the guard alone listens from here.
    disconnect(m_socket, &QTcpSocket::readyRead, nullptr, nullptr);
    connect(m_socket, &QTcpSocket::readyRead, this, &ConnectionGuard::arrive);
    // An open read transaction would keep bytes buffered for a rollback, even those arrive()
    // skips.
    if (m_socket->isTransactionStarted()) {
        m_socket->commitTransaction();
    }
    if (!m_keepAlive.isEmpty()) {
        // An earlier request still waits for its answer; the refusal would pass for it.
        m_socket->abort();
        return;
    }
    m_socket->write(wireBytes(response, {.closing = true}));
    m_pause.start();
    m_lingering.start();
}

} // namespace velto::gateway
