#include "chat_room_provider.h"

#include "chat_choice_providers.h"
#include "chat_style_providers.h"
#include "images/picture_file.h"
#include "models/chat_rules.h"
#include "providers/account/account_providers.h"
#include "providers/data/data_providers.h"
#include "providers/friends/friend_color_providers.h"
#include "providers/photos/photo_providers.h"
#include "room_providers.h"

#include <QFileInfo>

#include <utility>

namespace velto {

namespace {

[[nodiscard]] std::optional<QString> backgroundPathOf(const ChatStyle &style, const std::optional<QString> &photoDir)
{
    const std::optional<QString> path = photoFilePath(photoDir, style.backgroundImage);
    if (!path || !QFileInfo::exists(*path))
        return std::nullopt;
    return path;
}

[[nodiscard]] QList<ChatParticipant> participantsOf(const ChatRoomKey &key, const QList<GroupMember> &members,
                                                    const std::optional<MicroDateTime> &otherReadAt)
{
    if (!key.isGroup)
        return {ChatParticipant{.userId = key.otherId, .nickname = key.title, .readAt = otherReadAt}};
    QList<ChatParticipant> others;
    for (const GroupMember &member : members) {
        if (!member.isMe)
            others.append({.userId = member.userId, .nickname = member.nickname, .readAt = member.readAt});
    }
    return others;
}

} // namespace

QString ChatRoom::nicknameOf(const QString &userId) const
{
    for (const GroupMember &member : members) {
        if (member.userId == userId)
            return member.nickname;
    }
    return {};
}

QColor ChatRoom::colorOf(const QString &userId) const
{
    return friendColorIn(friendColors, userId);
}

OrderedMap<QString, int> unreadCountsOf(const QList<ChatMessage> &messages, const QString &myId, bool isGroup,
                                        const QList<GroupMember> &members,
                                        const std::optional<MicroDateTime> &otherReadAt)
{
    OrderedMap<QString, int> counts;
    if (!isGroup) {
        for (const QString &id : unreadOwnMessageIds(messages, myId, otherReadAt))
            counts.insert(id, 1);
        return counts;
    }
    for (const ChatMessage &message : messages) {
        if (message.senderId != myId || message.deleted)
            continue;
        if (const int count = unreadCountOf(message, members); count > 0)
            counts.insert(message.id, count);
    }
    return counts;
}

const state::Family<state::Provider<ChatRoom>, ChatRoomKey> chatRoomProvider =
    state::providerFamily<ChatRoom, ChatRoomKey>(
        "chatRoomProvider",
        [](state::Ref &ref, const ChatRoomKey &key) {
            ChatRoom room;
            room.myId = ref.watch(signedInUserIdProvider).value_or(QString());
            room.style = ref.watch(chatStyleProvider);
            room.backgroundPath = backgroundPathOf(room.style, ref.watch(photoDirProvider).latest());
            room.friendColors = ref.watch(friendColorsProvider);
            const auto messages = ref.watch(chatMessagesProvider(key.conversationId));
            room.messagesKnown = messages.hasValue();
            room.messages = sortedMessages(messages.latestOr({}));
            if (key.isGroup)
                room.members = ref.watch(groupMembersProvider(key.conversationId)).latestOr({});
            else
                room.otherReadAt = ref.watch(otherReadAtProvider(OtherReadAtKey{key.conversationId, key.otherId}))
                                       .latestOr(std::nullopt);
            room.participants = participantsOf(key, room.members, room.otherReadAt);
            room.reactionsByMessage = reactionsByMessage(ref.watch(reactionsProvider(key.conversationId)).latestOr({}));
            room.myEvents = ref.watch(eventsProvider).latestOr({});
            room.addedCards = ref.watch(addedCardsProvider);
            room.unreadCounts = unreadCountsOf(room.messages, room.myId, key.isGroup, room.members, room.otherReadAt);
            if (const std::optional<QString> pinnedId =
                    ref.watch(pinnedMessageIdProvider(key.conversationId)).latestOr(std::nullopt)) {
                for (const ChatMessage &message : std::as_const(room.messages)) {
                    if (message.id == *pinnedId && !message.deleted)
                        room.pinned = message;
                }
            }
            return room;
        },
        state::Options{.autoDispose = true});

} // namespace velto
