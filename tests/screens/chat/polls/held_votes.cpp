/*
 * Passes chat calls on to the wrapped service and makes votes wait in between. A vote puts a
 * Pending into m_held and suspends on it; letOneGo() takes the oldest one out and resolves it, and
 * only then does the vote reach the service. The other calls return the service's own task or
 * stream, so they overtake votes that are still held.
 */
#include "held_votes.h"

namespace velto::test {

// Takes the vote out of the list before resolving it, so held() no longer counts it when the vote
// goes on. With two held, one call leaves one; with none held it does nothing.
void HeldVotes::letOneGo()
{
    if (!m_held.isEmpty())
        m_held.takeFirst().resolve(true);
}

// The arguments are taken by value, so they live in the coroutine for as long as the vote is held.
// After the wait it reads m_service, so this object must outlive the votes it holds. An error from
// the service reaches the caller through the last co_await.
QCoro::Task<> HeldVotes::votePoll(QString messageId, OrderedSet<QString> optionIds)
{
    // The list keeps a copy and the coroutine waits on this one; resolving the copy is what wakes
    // the vote.
    const Pending<bool> turn;
    m_held.append(turn);
    (void)co_await turn;
    co_await m_service->votePoll(std::move(messageId), std::move(optionIds));
}

// Hands back the service's task without a coroutine of its own, so nothing is added between caller
// and service. The calls below do the same.
QCoro::Task<QList<Conversation>> HeldVotes::conversations()
{
    return m_service->conversations();
}

QCoro::Task<QString> HeldVotes::openDm(QString otherUserId)
{
    return m_service->openDm(std::move(otherUserId));
}

// The three arguments are all strings, so a change in their order would still compile; keep them
// as the service declares them.
QCoro::Task<> HeldVotes::send(QString conversationId, QString body, QString messageId)
{
    return m_service->send(std::move(conversationId), std::move(body), std::move(messageId));
}

QCoro::Task<> HeldVotes::sendEventCard(QString conversationId, EventCard card, QString messageId)
{
    return m_service->sendEventCard(std::move(conversationId), std::move(card), std::move(messageId));
}

QCoro::Task<> HeldVotes::deleteMessage(QString messageId)
{
    return m_service->deleteMessage(std::move(messageId));
}

QCoro::Task<> HeldVotes::pinMessage(QString conversationId, QString messageId)
{
    return m_service->pinMessage(std::move(conversationId), std::move(messageId));
}

QCoro::Task<> HeldVotes::unpinMessage(QString conversationId)
{
    return m_service->unpinMessage(std::move(conversationId));
}

QCoro::Task<> HeldVotes::markRead(QString conversationId)
{
    return m_service->markRead(std::move(conversationId));
}

QCoro::Task<QString> HeldVotes::createGroup(QStringList memberIds, std::optional<QString> title)
{
    return m_service->createGroup(std::move(memberIds), std::move(title));
}

QCoro::Task<> HeldVotes::leaveGroup(QString conversationId)
{
    return m_service->leaveGroup(std::move(conversationId));
}

QCoro::Task<> HeldVotes::renameGroup(QString conversationId, std::optional<QString> title)
{
    return m_service->renameGroup(std::move(conversationId), std::move(title));
}

QCoro::Task<> HeldVotes::addGroupMembers(QString conversationId, QStringList memberIds)
{
    return m_service->addGroupMembers(std::move(conversationId), std::move(memberIds));
}

// messageId and sendingId are both strings too, and must not trade places.
QCoro::Task<> HeldVotes::sendPlan(QString conversationId, PlanProposal plan, QString messageId, QString sendingId)
{
    return m_service->sendPlan(std::move(conversationId), std::move(plan), std::move(messageId), std::move(sendingId));
}

QCoro::Task<> HeldVotes::acceptPlan(QString messageId)
{
    return m_service->acceptPlan(std::move(messageId));
}

QCoro::Task<QList<UpcomingPlan>> HeldVotes::upcomingPlans(QDateTime earliestStart)
{
    return m_service->upcomingPlans(std::move(earliestStart));
}

QCoro::Task<> HeldVotes::createPoll(QString conversationId, PollDraft draft, QString messageId)
{
    return m_service->createPoll(std::move(conversationId), std::move(draft), std::move(messageId));
}

QCoro::Task<> HeldVotes::closePoll(QString messageId)
{
    return m_service->closePoll(std::move(messageId));
}

// Reads straight from the service, so a vote still held is not in the results.
QCoro::Task<PollResults> HeldVotes::pollResults(QString messageId)
{
    return m_service->pollResults(std::move(messageId));
}

QCoro::Task<> HeldVotes::react(QString conversationId, QString messageId, ReactionKind kind)
{
    return m_service->react(std::move(conversationId), std::move(messageId), kind);
}

// The service's own stream: changes made by others arrive while a vote is held, which is what lets
// a test bring in new revisions meanwhile.
ListStream<ChatMessage> HeldVotes::watchMessages(const QString &conversationId)
{
    return m_service->watchMessages(conversationId);
}

ListStream<MessageReaction> HeldVotes::watchReactions(const QString &conversationId)
{
    return m_service->watchReactions(conversationId);
}

ValueStream<std::optional<QString>> HeldVotes::watchPinnedMessageId(const QString &conversationId)
{
    return m_service->watchPinnedMessageId(conversationId);
}

ValueStream<std::optional<MicroDateTime>> HeldVotes::watchOtherReadAt(const QString &conversationId,
                                                                      const QString &otherId)
{
    return m_service->watchOtherReadAt(conversationId, otherId);
}

ListStream<GroupMember> HeldVotes::watchGroupMembers(const QString &conversationId)
{
    return m_service->watchGroupMembers(conversationId);
}

ValueStream<InboxChange> HeldVotes::watchInbox()
{
    return m_service->watchInbox();
}

} // namespace velto::test
