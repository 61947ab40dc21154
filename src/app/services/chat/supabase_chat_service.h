#pragma once

#include "chat_service.h"
#include "reaction_broadcast.h"

#include <QObject>

#include <memory>

namespace velto {

class Scheduler;

namespace backend {
class SupabaseClient;
} // namespace backend

// The chat service over the backend project's procedures, the messages table and realtime.
// Every request reads the server anew; nothing is kept but the streams that are listened to.
class SupabaseChatService final : public ChatService
{
public:
    // `broadcast` carries the rooms the user reacted in to this service's reaction streams.
    // The client and the scheduler outlive the service.
    SupabaseChatService(backend::SupabaseClient &client, std::shared_ptr<ReactionBroadcast> broadcast,
                        Scheduler &scheduler);
    ~SupabaseChatService() override;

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
    [[nodiscard]] QCoro::Task<> votePoll(QString messageId, OrderedSet<QString> optionIds) override;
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
    // A procedure whose answer is not read, through the chat failure mapping.
    [[nodiscard]] QCoro::Task<> call(const QString &procedure, const QJsonObject &params);

    backend::SupabaseClient &m_client;
    std::shared_ptr<ReactionBroadcast> m_broadcast;
    Scheduler &m_scheduler;
    // The producers of streams not yet listened to and of those being listened to.
    QObject m_streams;
};

} // namespace velto
