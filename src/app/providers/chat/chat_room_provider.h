#pragma once

#include "base/ordered_map.h"
#include "models/chat_records.h"
#include "models/chat_style.h"
#include "models/event.h"
#include "models/micro_date_time.h"
#include "models/reactions.h"
#include "services/prefs/friend_color_prefs.h"
#include "state/state.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>

namespace velto {

// Which room, as the screens that open it name it.
struct ChatRoomKey {
    QString conversationId;
    QString otherId; // "" in a group room
    QString title;
    bool isGroup = false;

    friend bool operator==(const ChatRoomKey &, const ChatRoomKey &) = default;
};

[[nodiscard]] inline size_t qHash(const ChatRoomKey &key, size_t seed = 0) noexcept
{
    return qHashMulti(seed, key.conversationId, key.otherId, key.title, key.isGroup);
}

// Everything a chat room shows, from the live streams of the room and the user's own lists; what
// has not arrived yet is empty.
struct ChatRoom {
    QString myId;
    ChatStyle style;
    // The chat look's picture in the photo folder, when it names one that is there.
    std::optional<QString> backgroundPath;
    FriendColors friendColors;
    QList<ChatMessage> messages; // oldest first, one per id
    // The messages have arrived at least once: until then an empty list says nothing.
    bool messagesKnown = false;
    QList<GroupMember> members; // group rooms only
    std::optional<MicroDateTime> otherReadAt;
    // The others in the room with how far they read, in member order.
    QList<ChatParticipant> participants;
    OrderedMap<QString, QList<MessageReaction>> reactionsByMessage;
    QList<Event> myEvents;
    OrderedSet<QString> addedCards;
    // My messages, by id, with how many readers they still miss; only those missing any.
    OrderedMap<QString, int> unreadCounts;
    std::optional<ChatMessage> pinned;

    // The member's nickname, or "" when they are not (or no longer) in the room.
    [[nodiscard]] QString nicknameOf(const QString &userId) const;
    // The colour the user has among my friends, else the one the id gives.
    [[nodiscard]] QColor colorOf(const QString &userId) const;
};

// Readers still missing per message of mine: in a group, the members other than me and the sender
// who read before it or never (none while the member list is empty); in a one-to-one room 1 for
// each message after the other's read time, or for each one when they never read.
[[nodiscard]] OrderedMap<QString, int> unreadCountsOf(const QList<ChatMessage> &messages, const QString &myId,
                                                      bool isGroup, const QList<GroupMember> &members,
                                                      const std::optional<MicroDateTime> &otherReadAt);

// Only while watched.
extern const state::Family<state::Provider<ChatRoom>, ChatRoomKey> chatRoomProvider;

} // namespace velto
