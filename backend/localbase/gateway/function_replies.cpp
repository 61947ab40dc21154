/*
 * Removes and returns the oldest queued reply, or nothing when empty.
 */
#include "function_replies.h"

namespace velto::gateway {

std::optional<QueuedReply> FunctionReplies::take()
{
    if (m_replies.isEmpty()) {
        return std::nullopt;
    }
    return m_replies.takeFirst();
}

} // namespace velto::gateway
