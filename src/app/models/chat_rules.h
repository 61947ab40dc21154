#pragma once

#include "base/ordered_map.h"
#include "chat_records.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace velto {

// One-to-one rooms: my messages, in message order, that the other user has not read yet.
// Deleted messages never count; without a read time every message of mine does.
[[nodiscard]] OrderedSet<QString> unreadOwnMessageIds(const QList<ChatMessage> &messages, const QString &myId,
                                                      const std::optional<QDateTime> &otherReadAt);

// Group rooms: how many members other than me and the sender have not read the message.
[[nodiscard]] int unreadCountOf(const ChatMessage &message, const QList<GroupMember> &members);

// The participants, in the given order, other than the sender who have not read the message.
[[nodiscard]] QList<ChatParticipant> unreadParticipants(const ChatMessage &message,
                                                        const QList<ChatParticipant> &participants);

// One message per id, the later copy winning, ordered by creation time and then by id.
[[nodiscard]] QList<ChatMessage> sortedMessages(const QList<ChatMessage> &messages);

} // namespace velto
