/*
 * Decides who has read a message, how a room's messages are ordered, whose name a reaction shows
 * and whether a shared card clashes with the calendar. The unread rules build on one comparison of
 * a read time with the message's creation time. The functions keep no state and work on the lists
 * they are given.
 */
#include "chat_rules.h"

#include <QSet>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

// Someone who has read up to readAt (none: never) has not seen the message yet.
bool readBefore(const ChatMessage &message, const std::optional<MicroDateTime> &readAt)
{
    // A message created exactly at the read time counts as read.
    return !readAt || *readAt < message.createdAt;
}

bool hasNotRead(const ChatMessage &message, const QString &userId, const std::optional<MicroDateTime> &readAt)
{
    return userId != message.senderId && readBefore(message, readAt);
}

// The later copy of a repeated message wins, listed where the id first appeared. A list without
// repeats, as a room's stream delivers, comes back as it is.
QList<ChatMessage> withoutRepeatedIds(const QList<ChatMessage> &messages)
{
    // The set only detects a repeat; the map is built at the first one found, from the whole list
    // again, so that copies already passed are included.
    QSet<QString> ids;
    ids.reserve(messages.size());
    for (const ChatMessage &message : messages) {
        if (ids.contains(message.id)) {
            OrderedMap<QString, ChatMessage> byId;
            for (const ChatMessage &each : messages)
                byId.insert(each.id, each);
            return byId.values();
        }
        ids.insert(message.id);
    }
    return messages;
}

} // namespace

OrderedSet<QString> unreadOwnMessageIds(const QList<ChatMessage> &messages, const QString &myId,
                                        const std::optional<MicroDateTime> &otherReadAt)
{
    OrderedSet<QString> ids;
    for (const ChatMessage &message : messages) {
        if (message.senderId == myId && !message.deleted && readBefore(message, otherReadAt))
            ids.insert(message.id);
    }
    return ids;
}

int unreadCountOf(const ChatMessage &message, const QList<GroupMember> &members)
{
    return static_cast<int>(std::count_if(members.cbegin(), members.cend(), [&message](const GroupMember &member) {
        // The sender is left out as well as the user: for a message of mine in a room of four,
        // with one other member having read it, the count is 2.
        return !member.isMe && hasNotRead(message, member.userId, member.readAt);
    }));
}

QList<ChatParticipant> unreadParticipants(const ChatMessage &message, const QList<ChatParticipant> &participants)
{
    QList<ChatParticipant> result;
    std::copy_if(participants.cbegin(), participants.cend(), std::back_inserter(result),
                 [&message](const ChatParticipant &participant) {
                     return hasNotRead(message, participant.userId, participant.readAt);
                 });
    return result;
}

QString reactorName(const QString &userId, const QString &myId, const QString &otherId, const QString &title,
                    const QList<GroupMember> &members)
{
    if (userId == myId)
        return u"나"_s;
    // Groups have an empty otherId, which must not match an empty userId. In a one-to-one room the
    // title is the other user's name.
    if (!otherId.isEmpty() && userId == otherId)
        return title;
    const auto member = std::find_if(members.cbegin(), members.cend(),
                                     [&userId](const GroupMember &each) { return each.userId == userId; });
    return member != members.cend() ? member->nickname : u"알 수 없는 사람"_s;
}

QList<ChatMessage> sortedMessages(const QList<ChatMessage> &messages)
{
    // Repeats go before sorting, because which copy is the later one depends on the order of the
    // incoming list.
    QList<ChatMessage> sorted = withoutRepeatedIds(messages);
    const auto earlier = [](const ChatMessage &a, const ChatMessage &b) {
        if (a.createdAt != b.createdAt)
            return a.createdAt < b.createdAt;
        // Ids are distinct by now, so this settles every tie and the result does not depend on how
        // std::sort treats equal elements.
        return a.id < b.id;
    };
    // A room's rows come in time order, so this usually costs one look at each message.
    if (!std::is_sorted(sorted.cbegin(), sorted.cend(), earlier))
        std::sort(sorted.begin(), sorted.end(), earlier);
    return sorted;
}

bool cardConflicts(const EventCard &card, const QList<Event> &events)
{
    const QDate day = card.start.date();
    return std::any_of(events.cbegin(), events.cend(), [&](const Event &event) {
        // With either side all-day the clock times say nothing, so the event only has to touch the
        // day the card starts on.
        if (card.allDay || event.allDay)
            return event.occursOn(day);
        // Both comparisons are strict, so touching ends do not clash: an event from 10:00 to 11:00
        // leaves a card from 11:00 to 12:00 free, while one starting at 10:59 conflicts.
        return event.startAt < card.end && card.start < event.endAt;
    });
}

} // namespace velto
