#pragma once

#include "models/chat_records.h"
#include "models/reactions.h"

#include <QList>
#include <QString>

namespace velto::bench {

// A group room of "me" and three friends as a long chat leaves it: texts from a word to a
// paragraph, now and then an event card or a plan, a new day every few dozen messages.
struct SeededRoom {
    QString id;
    QList<GroupMember> members;
    QList<ChatMessage> messages; // oldest first
    QList<MessageReaction> reactions;
};

[[nodiscard]] SeededRoom seededRoom(qsizetype messages);

// The next message of one of the friends, a minute after the newest.
[[nodiscard]] ChatMessage incomingAfter(const SeededRoom &room, qsizetype index);

// The room's reactions as a re-read finds them after `round` changes: one friend's reaction to
// one of the newest messages given or taken back.
[[nodiscard]] QList<MessageReaction> reactionsAt(const SeededRoom &room, int round);

} // namespace velto::bench
