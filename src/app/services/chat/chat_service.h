#pragma once

#include "base/ordered_map.h"
#include "base/value_stream.h"
#include "models/chat_payloads.h"
#include "models/chat_records.h"
#include "models/micro_date_time.h"
#include "models/poll.h"
#include "models/reactions.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <optional>

namespace velto {

// Something changed in one of the user's rooms; the listener reads again what it shows.
struct InboxChange {
};

// The program's only access to chat rooms and messages, for the signed-in user. A failed request
// raises a SyncException with the Korean message to show. Streams start when listened to, stop
// when cancelled, carry errors as values and go on after them; each is listened to once.
// Member lists hold the chosen friends' ids, never the user's own.
class ChatService
{
public:
    virtual ~ChatService() = default;

    // The one-to-one rooms and the group rooms, the room with the latest message first and
    // rooms without messages last.
    [[nodiscard]] virtual QCoro::Task<QList<Conversation>> conversations() = 0;
    // The one-to-one room with a friend, made on first use: its id.
    [[nodiscard]] virtual QCoro::Task<QString> openDm(QString otherUserId) = 0;
    // Every send goes under a message id the caller made (`SendIds`): the server stores one message
    // per id, so a send repeated under its id, after an answer that never came, stores nothing new.
    // The body goes exactly as given.
    [[nodiscard]] virtual QCoro::Task<> send(QString conversationId, QString body, QString messageId) = 0;
    [[nodiscard]] virtual QCoro::Task<> sendEventCard(QString conversationId, EventCard card, QString messageId) = 0;
    [[nodiscard]] virtual QCoro::Task<> deleteMessage(QString messageId) = 0;
    [[nodiscard]] virtual QCoro::Task<> pinMessage(QString conversationId, QString messageId) = 0;
    [[nodiscard]] virtual QCoro::Task<> unpinMessage(QString conversationId) = 0;
    // Marks everything in the room read up to now.
    [[nodiscard]] virtual QCoro::Task<> markRead(QString conversationId) = 0;

    // A new group of the user and the members; without a title the room is named after them.
    [[nodiscard]] virtual QCoro::Task<QString> createGroup(QStringList memberIds, std::optional<QString> title) = 0;
    [[nodiscard]] virtual QCoro::Task<> leaveGroup(QString conversationId) = 0;
    // Without a title the room goes back to being named after its members.
    [[nodiscard]] virtual QCoro::Task<> renameGroup(QString conversationId, std::optional<QString> title) = 0;
    [[nodiscard]] virtual QCoro::Task<> addGroupMembers(QString conversationId, QStringList memberIds) = 0;

    // The proposal's accepted list is not sent: a plan starts with nobody. The plan's messages of one
    // send to several rooms share a sending id the caller made, so that the proposer's calendar gets
    // one entry from them however many accept.
    [[nodiscard]] virtual QCoro::Task<> sendPlan(QString conversationId, PlanProposal plan, QString messageId,
                                                 QString sendingId) = 0;
    // The server puts the plan in the user's calendar, and in the proposer's on its first acceptance;
    // the entries arrive through the events stream.
    [[nodiscard]] virtual QCoro::Task<> acceptPlan(QString messageId) = 0;
    // The plans of every room of the user starting at or after the moment, the earliest first.
    [[nodiscard]] virtual QCoro::Task<QList<UpcomingPlan>> upcomingPlans(QDateTime earliestStart) = 0;

    [[nodiscard]] virtual QCoro::Task<> createPoll(QString conversationId, PollDraft draft, QString messageId) = 0;
    // The whole new selection, in its order; empty takes the vote back.
    [[nodiscard]] virtual QCoro::Task<> votePoll(QString messageId, OrderedSet<QString> optionIds) = 0;
    [[nodiscard]] virtual QCoro::Task<> closePoll(QString messageId) = 0;
    // Voters come as user ids.
    [[nodiscard]] virtual QCoro::Task<PollResults> pollResults(QString messageId) = 0;
    // The same kind again takes the reaction back. The room's reaction streams read again at once.
    [[nodiscard]] virtual QCoro::Task<> react(QString conversationId, QString messageId, ReactionKind kind) = 0;

    // The room's messages, one per id, by creation time and then id.
    [[nodiscard]] virtual ListStream<ChatMessage> watchMessages(const QString &conversationId) = 0;
    // Read again at least every 5 seconds, on every change and at once after the user's own.
    // A failed read emits nothing.
    [[nodiscard]] virtual ListStream<MessageReaction> watchReactions(const QString &conversationId) = 0;
    [[nodiscard]] virtual ValueStream<std::optional<QString>> watchPinnedMessageId(const QString &conversationId) = 0;
    // The other member's read time in a one-to-one room.
    [[nodiscard]] virtual ValueStream<std::optional<MicroDateTime>> watchOtherReadAt(const QString &conversationId,
                                                                                     const QString &otherId) = 0;
    // In the order they joined; read again at least every 10 seconds and on every change. A
    // failed read emits nothing.
    [[nodiscard]] virtual ListStream<GroupMember> watchGroupMembers(const QString &conversationId) = 0;
    // One signal for every change to the messages and member rows of any of the user's rooms.
    [[nodiscard]] virtual ValueStream<InboxChange> watchInbox() = 0;
};

} // namespace velto
