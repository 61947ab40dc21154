#pragma once

#include "base/ordered_map.h"
#include "chat_records.h"
#include "event.h"

#include <QList>
#include <QString>

#include <optional>

namespace velto {

// One-to-one rooms: my messages, in message order, that the other user has not read yet.
// Deleted messages never count; without a read time every message of mine does.
[[nodiscard]] OrderedSet<QString> unreadOwnMessageIds(const QList<ChatMessage> &messages, const QString &myId,
                                                      const std::optional<MicroDateTime> &otherReadAt);

// Group rooms: how many members other than me and the sender have not read the message.
[[nodiscard]] int unreadCountOf(const ChatMessage &message, const QList<GroupMember> &members);

// The participants, in the given order, other than the sender who have not read the message.
[[nodiscard]] QList<ChatParticipant> unreadParticipants(const ChatMessage &message,
                                                        const QList<ChatParticipant> &participants);

// The name a reaction's author goes by in a room: "나" for me, the room's title for the other user
// of a one-to-one room (`otherId`, "" in a group), a member's nickname (which may be empty), and
// "알 수 없는 사람" for anyone else, a member who left included.
[[nodiscard]] QString reactorName(const QString &userId, const QString &myId, const QString &otherId,
                                  const QString &title, const QList<GroupMember> &members);

// Whether any of my entries clashes with a card shared in a room: all-day on either side, an entry
// covering the card's start date; otherwise overlapping times, where touching ends do not clash.
[[nodiscard]] bool cardConflicts(const EventCard &card, const QList<Event> &events);

// One message per id, the later copy winning, ordered by creation time and then by id.
[[nodiscard]] QList<ChatMessage> sortedMessages(const QList<ChatMessage> &messages);

} // namespace velto
