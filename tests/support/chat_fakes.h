#pragma once

#include "services/chat/chat_service.h"
#include "services/prefs/chat_prefs.h"
#include "services/safety/safety_service.h"
#include "support/pending.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <exception>
#include <optional>

// Services and stores the chat providers are tested over: what they answer is set by the test, and
// what they were asked is kept.
namespace velto::test {

class FakeChatService final : public ChatService
{
public:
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

    // What conversations() answers, or its failure.
    QList<Conversation> rooms;
    std::exception_ptr roomsFailure;
    int conversationFetches = 0;

    // One-to-one rooms open as "dm-" and the other's id, a new group as "group-new"; the calls
    // are kept in order, and those of the refused users and rooms raise `refusal`. With
    // `openFailure` every room opened raises that instead.
    QStringList dmCalls;
    std::exception_ptr openFailure;
    QList<std::pair<QStringList, std::optional<QString>>> groupCalls;
    QList<std::pair<QString, PlanProposal>> sentPlans;
    // The renames (room and title) and the invitations (room and user ids) asked for, in order;
    // with `groupRefusal` each raises that message.
    QList<std::pair<QString, std::optional<QString>>> renames;
    QList<std::pair<QString, QStringList>> invitations;
    std::optional<QString> groupRefusal;
    // Cards and polls sent, by room; `sendFailure` refuses both.
    QList<std::pair<QString, EventCard>> sentCards;
    QList<std::pair<QString, PollDraft>> createdPolls;
    std::exception_ptr sendFailure;
    QSet<QString> refusedDms;
    // The groups left, in order; leaving one of `refusedLeaves` raises `refusal`. While `leaveGate`
    // is held a leave waits for it.
    QStringList leftGroups;
    std::optional<Pending<bool>> leaveGate;
    QSet<QString> refusedLeaves;
    QSet<QString> refusedPlanRooms;
    QString refusal = QStringLiteral("보내지 못했어요");

    // Texts sent, by room, in order. While `sendGate` is held a send waits for it; with a refusal it
    // then raises that message, with `textFailure` that failure.
    QList<std::pair<QString, QString>> sentTexts;
    std::optional<Pending<bool>> sendGate;
    std::optional<QString> sendRefusal;
    std::exception_ptr textFailure;
    // The message ids of every send (texts, cards, plans and polls, refused ones too), in order.
    QStringList sentIds;
    // The sending ids of every plan send (refused ones too), in order.
    QStringList planSendings;
    // The rooms marked read, the plans accepted, the messages deleted and the pins asked for (the
    // message id, none to unpin), in order.
    QStringList readMarks;
    QStringList acceptedPlans;
    // While set, accepting a plan raises it.
    std::exception_ptr acceptFailure;
    QStringList deletedMessages;
    QList<std::optional<QString>> pins;
    // The reactions asked for, in order: room, message and kind; with a refusal each raises it.
    struct Reacted {
        QString room;
        QString messageId;
        ReactionKind kind;
    };
    QList<Reacted> reacted;
    std::optional<QString> reactRefusal;

    // What every room's pinned message, other member's read time and member list are.
    std::optional<QString> pinnedId = QStringLiteral("pinned");
    std::optional<MicroDateTime> otherReadAt;
    QList<GroupMember> members{GroupMember{.userId = QStringLiteral("member")}};
    // Once set, every room's member list follows this source instead.
    std::optional<ListStream<GroupMember>::Source> memberSource;

    QList<UpcomingPlan> plans;
    QList<QDateTime> plansAskedFrom;
    QStringList resultsAskedFor;
    // What pollResults() answers per message; a poll not listed counts its fetches as voters.
    // While `resultsGate` is held the answers wait for it, and are then what is listed.
    QHash<QString, PollResults> pollAnswers;
    std::optional<Pending<bool>> resultsGate;

    // Votes and closed polls in the order asked. While `holdVotes` is set, each vote ends only when
    // the test resolves its entry of `voteAnswers`.
    QList<std::pair<QString, OrderedSet<QString>>> votes;
    QStringList closedPolls;
    bool holdVotes = false;
    QList<Pending<bool>> voteAnswers;
    std::exception_ptr pollFailure;

    // The producers' ends of the streams, one per room; every watch of a room shares it.
    ValueStream<InboxChange>::Source inbox;
    QHash<QString, ListStream<ChatMessage>::Source> messages;
    QHash<QString, ListStream<MessageReaction>::Source> reactions;
    int messageWatches = 0;
};

class FakeSafetyService final : public SafetyService
{
public:
    [[nodiscard]] QCoro::Task<QList<BlockedUser>> blocks() override;
    [[nodiscard]] QCoro::Task<> block(QString userId) override;
    [[nodiscard]] QCoro::Task<> unblock(QString userId) override;
    [[nodiscard]] QCoro::Task<> reportUser(QString userId, ReportReason reason, bool alsoBlock,
                                           QString detail) override;
    [[nodiscard]] QCoro::Task<> reportMessage(QString messageId, ReportReason reason, bool alsoBlock,
                                              QString detail) override;

    // What blocks() answers, or its failure.
    QList<BlockedUser> blocked;
    bool failing = false;
    int blockFetches = 0;
    // The users block() was asked for, in order; with a refusal it raises that message.
    QStringList blockCalls;
    std::optional<QString> blockRefusal;

    // The reports sent, in order.
    struct Report {
        QString about; // the message id, or the user id of a report about a person
        bool aboutMessage = false;
        ReportReason reason;
        bool alsoBlock = false;
        QString detail;
    };
    QList<Report> reports;
};

// The per-user choices in memory. A load takes what is stored when it is asked, and while loads
// are held it answers only at release(), as a load queued before an edit would. An edit changes
// what is stored at once.
class FakeChatPrefs final : public ChatPrefs
{
public:
    [[nodiscard]] QCoro::Task<OrderedSet<QString>> loadMuted(QString userId) override;
    [[nodiscard]] QCoro::Task<> editMuted(QString userId, CollectionEdit<OrderedSet<QString>> edit) override;
    [[nodiscard]] QCoro::Task<OrderedMap<QString, qint64>> loadHidden(QString userId) override;
    [[nodiscard]] QCoro::Task<> editHidden(QString userId, CollectionEdit<OrderedMap<QString, qint64>> edit) override;
    [[nodiscard]] QCoro::Task<OrderedSet<QString>> loadAddedCards(QString userId) override;
    [[nodiscard]] QCoro::Task<> editAddedCards(QString userId, CollectionEdit<OrderedSet<QString>> edit) override;

    void holdLoads() { m_gate = Pending<bool>(); }
    void release() { m_gate->resolve(true); }

    QHash<QString, OrderedSet<QString>> muted;
    QHash<QString, OrderedMap<QString, qint64>> hidden;
    QHash<QString, OrderedSet<QString>> addedCards;
    // The edits made, of every kind.
    int saves = 0;

private:
    template <typename T>
    [[nodiscard]] QCoro::Task<T> answer(T stored);
    template <typename T>
    [[nodiscard]] QCoro::Task<> edited(QHash<QString, T> &stored, const QString &userId, const CollectionEdit<T> &edit);

    std::optional<Pending<bool>> m_gate;
};

} // namespace velto::test
