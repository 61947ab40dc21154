#pragma once

#include "http_request.h"
#include "http_response.h"
#include "request_head.h"

#include <QObject>
#include <QQueue>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

class QTcpSocket;

namespace velto::gateway {

// Watches what arrives on one connection of the HTTP server, ahead of the server's own parser,
// which reads a whole request into memory before it hands it over. Each request's head is
// judged as soon as it is complete: a request the gateway refuses (no key, a body past the
// limit, a malformed head) is answered at once, its body never read, and the connection ends.
// Bodies are only counted on their way to the parser, never copied.
class ConnectionGuard : public QObject
{
    Q_OBJECT

public:
    // The answer that refuses a request judged by its head alone, or nothing to let it through.
    using HeadCheck = std::function<std::optional<HttpResponse>(const RequestHead &head)>;

    // A refused connection still takes in what the client sends, so that the client reads the
    // refusal instead of losing it to a reset: until the client pauses that long, or at most for
    // the lingering time. A loaded client can stall mid-upload for a few hundred milliseconds.
    static constexpr std::chrono::milliseconds lingeringPause{1000};
    static constexpr std::chrono::milliseconds lingering{5000};

    // Call before the HTTP server takes the socket, so the guard sees each arrival first. The
    // guard is the socket's child.
    ConnectionGuard(QTcpSocket *socket, HeadCheck check);

    [[nodiscard]] static ConnectionGuard *of(QTcpSocket *socket);

    // Whether the connection goes on after the answer to the oldest request not answered yet.
    [[nodiscard]] bool takeKeepAlive();

private:
    enum class Stage {
        head,     // collecting the next request's head
        body,     // counting the admitted request's body past
        upgraded, // handed to the WebSocket server
        refused,  // answered and draining until the client or the lingering time ends it
    };

    void arrive();
    // Takes in what arrived from offset on while in the head stage; how much it took.
    qint64 takeHead(qint64 offset, qint64 available);
    void judge(const RequestHead &head);
    void refuse(const HttpResponse &response);

    QTcpSocket *m_socket;
    HeadCheck m_check;
    Stage m_stage = Stage::head;
    QByteArray m_head;
    qint64 m_bodyLeft = 0;
    QQueue<bool> m_keepAlive;
    QTimer m_pause;
    QTimer m_lingering;
};

} // namespace velto::gateway
