#pragma once

#include <QByteArray>
#include <QList>

#include <optional>
#include <utility>

namespace velto::gateway {

// A reply that a test wants the function stand-in to give, status, headers and body as they are.
struct QueuedReply {
    int status = 200;
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
};

// The function stand-in's replies, first queued first given.
class FunctionReplies
{
public:
    void enqueue(const QueuedReply &reply) { m_replies.append(reply); }
    [[nodiscard]] std::optional<QueuedReply> take();
    void clear() { m_replies.clear(); }

private:
    QList<QueuedReply> m_replies;
};

} // namespace velto::gateway
