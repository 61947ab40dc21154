#pragma once

#include "services/chat/chat_service.h"
#include "support/pending.h"

#include <QList>

#include <memory>

namespace velto::test {

// A user's own chat service whose votes wait for the test before they go: everything goes to
// the service as it is, and each vote only once the test lets it, so that a test decides what the
// others do while a vote is on its way.
class HeldVotes final : public ChatService
{
public:
    explicit HeldVotes(std::shared_ptr<ChatService> service) : m_service(std::move(service)) {}

    // Votes asked for and not yet let go, oldest first.
    [[nodiscard]] qsizetype held() const { return m_held.size(); }
    // Lets the oldest held vote go.
    void letOneGo();

    [[nodiscard]] QCoro::Task<> votePoll(QString messageId, OrderedSet<QString> optionIds) override;

    [[nodiscard]] QCoro::Task<QList<Conversation>> conversations() override;
    [[nodiscard]] QCoro::Task<QString> openDm(QString otherUserId) override;
    [[nodiscard]] QCoro::Task<> send(QString conversationId, QString body, QString messageId) override;
    [[nodiscard]] QCoro::Task<> sendEventCard(QString conversationId, EventCard card, QString messageId) override;
    [[nodiscard]] QCoro::Task<> deleteMessage(QString messageId) override;
    [[nodiscard]] QCoro::Task<> pinMessage(QString conversationId, QString messageId) override;
    [[nodiscard]] QCoro::Task<> unpinMessage(QString conversationId) override;
    [[nodiscard]] QCoro::Task<> markRead(QString conversationId) override;
    [[nodiscard]] QCoro::Task<QString> createGroup(QStringList memberIds, std::optional<QString> title) override;
    [[nodiscard]] QCoro::Task<> leaveGroup(QString conversationId) override;
    [[nodiscard]] QCoro::Task<> renameGroup(QString conversationId, std::optional<QString> title) override;
    [[nodiscard]] QCoro::Task<> addGroupMembers(QString conversationId, QStringList memberIds) override;
    [[nodiscard]] QCoro::Task<> sendPlan(QString conversationId, PlanProposal plan, QString messageId,
                                         QString sendingId) override;
    [[nodiscard]] QCoro::Task<> acceptPlan(QString messageId) override;
    [[nodiscard]] QCoro::Task<QList<UpcomingPlan>> upcomingPlans(QDateTime earliestStart) override;
    [[nodiscard]] QCoro::Task<> createPoll(QString conversationId, PollDraft draft, QString messageId) override;
    [[nodiscard]] QCoro::Task<> closePoll(QString messageId) override;
    [[nodiscard]] QCoro::Task<PollResults> pollResults(QString messageId) override;
    [[nodiscard]] QCoro::Task<> react(QString conversationId, QString messageId, ReactionKind kind) override;
    [[nodiscard]] ListStream<ChatMessage> watchMessages(const QString &conversationId) override;
    [[nodiscard]] ListStream<MessageReaction> watchReactions(const QString &conversationId) override;
    [[nodiscard]] ValueStream<std::optional<QString>> watchPinnedMessageId(const QString &conversationId) override;
    [[nodiscard]] ValueStream<std::optional<MicroDateTime>> watchOtherReadAt(const QString &conversationId,
                                                                             const QString &otherId) override;
    [[nodiscard]] ListStream<GroupMember> watchGroupMembers(const QString &conversationId) override;
    [[nodiscard]] ValueStream<InboxChange> watchInbox() override;

private:
    std::shared_ptr<ChatService> m_service;
    QList<Pending<bool>> m_held;
};

} // namespace velto::test
