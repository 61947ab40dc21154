/*
 * Answers the chat, safety and preference calls of the code under test from fields the test fills,
 * and notes what was asked. Many calls first note their arguments, then wait for a gate if the
 * test holds one, then raise a set failure or answer; a few check the refusal first and leave a
 * refused call out. Message and reaction streams come from one source per room, which the test
 * feeds. Preferences are kept by user, read through one shared helper and changed through another.
 */
#include "support/chat_fakes.h"

#include "data/sync_exception.h"

using namespace Qt::Literals::StringLiterals;

namespace velto::test {

namespace {

[[nodiscard]] QCoro::Task<> done()
{
    co_return;
}

// The value is a copy that lives in the task, so a caller can pass a field and keep it: co_return
// moves out of the parameter, not the field.
template <typename T>
[[nodiscard]] QCoro::Task<T> answered(T value)
{
    co_return value;
}

// operator[] makes the source on first use, so test and watcher reach the same one whichever comes
// first. Callers name T, as it can't be deduced from a nested type. Use the reference at once: a
// later insert may move the entry.
template <typename T>
typename ValueStream<T>::Source &sourceFor(QHash<QString, typename ValueStream<T>::Source> &sources,
                                           const QString &room)
{
    return sources[room];
}

} // namespace

QCoro::Task<QList<Conversation>> FakeChatService::conversations()
{
    ++conversationFetches;
    if (roomsFailure)
        std::rethrow_exception(roomsFailure);
    co_return QList<Conversation>(rooms); // a copy: co_return moves out of lvalues
}

QCoro::Task<QString> FakeChatService::openDm(QString otherUserId)
{
    dmCalls.append(otherUserId);
    // Goes before the refusals: with both set, this failure is raised. The call is in dmCalls
    // either way.
    if (openFailure)
        std::rethrow_exception(openFailure);
    if (refusedDms.contains(otherUserId))
        throw SyncException(refusal);
    co_return u"dm-"_s + otherUserId;
}

QCoro::Task<> FakeChatService::send(QString conversationId, QString body, QString messageId)
{
    sentTexts.append({conversationId, body});
    sentIds.append(messageId);
    // The text is noted before the wait and the refusals are read after it, so a test can set
    // sendRefusal while the send is held. The fake must outlive a waiting send, which reads these
    // fields on resuming.
    if (sendGate)
        co_await *sendGate;
    if (sendRefusal)
        throw SyncException(*sendRefusal);
    if (textFailure)
        std::rethrow_exception(textFailure);
}

QCoro::Task<> FakeChatService::sendEventCard(QString conversationId, EventCard card, QString messageId)
{
    sentCards.append({conversationId, card});
    sentIds.append(messageId);
    if (sendFailure)
        std::rethrow_exception(sendFailure);
    co_return;
}

QCoro::Task<> FakeChatService::deleteMessage(QString messageId)
{
    deletedMessages.append(messageId);
    return done();
}

QCoro::Task<> FakeChatService::pinMessage(QString, QString messageId)
{
    pins.append(messageId);
    return done();
}

QCoro::Task<> FakeChatService::unpinMessage(QString)
{
    pins.append(std::nullopt);
    return done();
}

QCoro::Task<> FakeChatService::markRead(QString conversationId)
{
    readMarks.append(conversationId);
    return done();
}

QCoro::Task<QString> FakeChatService::createGroup(QStringList memberIds, std::optional<QString> title)
{
    groupCalls.append({memberIds, title});
    co_return u"group-new"_s;
}

QCoro::Task<> FakeChatService::leaveGroup(QString conversationId)
{
    leftGroups.append(conversationId);
    if (leaveGate)
        co_await *leaveGate;
    if (refusedLeaves.contains(conversationId))
        throw SyncException(refusal);
}

QCoro::Task<> FakeChatService::renameGroup(QString conversationId, std::optional<QString> title)
{
    // Unlike in leaveGroup, the refusal comes first, so a refused rename is not in `renames`.
    if (groupRefusal)
        throw SyncException(*groupRefusal);
    renames.append({conversationId, title});
    co_return;
}

QCoro::Task<> FakeChatService::addGroupMembers(QString conversationId, QStringList memberIds)
{
    if (groupRefusal)
        throw SyncException(*groupRefusal);
    invitations.append({conversationId, memberIds});
    co_return;
}

QCoro::Task<> FakeChatService::sendPlan(QString conversationId, PlanProposal plan, QString messageId, QString sendingId)
{
    sentIds.append(messageId);
    planSendings.append(sendingId);
    // The ids are noted before the refusal, the plan after it: a refused send and a successful
    // retry leave two entries in sentIds but one in sentPlans.
    if (refusedPlanRooms.contains(conversationId))
        throw SyncException(refusal);
    sentPlans.append({conversationId, plan});
    co_return;
}

QCoro::Task<> FakeChatService::acceptPlan(QString messageId)
{
    acceptedPlans.append(messageId);
    if (acceptFailure)
        std::rethrow_exception(acceptFailure);
    co_return;
}

// The start is only noted, not used as a filter: the whole of `plans` comes back.
QCoro::Task<QList<UpcomingPlan>> FakeChatService::upcomingPlans(QDateTime earliestStart)
{
    plansAskedFrom.append(earliestStart);
    return answered(plans);
}

QCoro::Task<> FakeChatService::createPoll(QString conversationId, PollDraft draft, QString messageId)
{
    createdPolls.append({conversationId, draft});
    sentIds.append(messageId);
    if (sendFailure)
        std::rethrow_exception(sendFailure);
    co_return;
}

QCoro::Task<> FakeChatService::votePoll(QString messageId, OrderedSet<QString> optionIds)
{
    votes.append({messageId, optionIds});
    if (pollFailure)
        std::rethrow_exception(pollFailure);
    // A failing vote has ended above and adds no entry to voteAnswers. The entry is copied to a
    // local because a later vote may reallocate the list while this one waits. Resolving it with
    // true or false ends the vote alike.
    if (holdVotes) {
        const Pending<bool> answer = voteAnswers.emplace_back();
        (void)co_await answer;
    }
}

QCoro::Task<> FakeChatService::closePoll(QString messageId)
{
    closedPolls.append(messageId);
    if (pollFailure)
        std::rethrow_exception(pollFailure);
    co_return;
}

QCoro::Task<PollResults> FakeChatService::pollResults(QString messageId)
{
    resultsAskedFor.append(messageId);
    PollResults counted;
    // Counts the fetches of all polls so far: asking for one poll and then another gives the
    // second a total of 2. This is fixed before the gate, while pollAnswers is read after it.
    counted.voterTotal = static_cast<int>(resultsAskedFor.size());
    if (resultsGate)
        co_await *resultsGate;
    co_return pollAnswers.value(messageId, counted);
}

QCoro::Task<> FakeChatService::react(QString conversationId, QString messageId, ReactionKind kind)
{
    reacted.append({.room = conversationId, .messageId = messageId, .kind = kind});
    if (reactRefusal)
        throw SyncException(*reactRefusal);
    co_return;
}

ListStream<ChatMessage> FakeChatService::watchMessages(const QString &conversationId)
{
    ++messageWatches;
    return sourceFor<QList<ChatMessage>>(messages, conversationId).stream();
}

ListStream<MessageReaction> FakeChatService::watchReactions(const QString &conversationId)
{
    return sourceFor<QList<MessageReaction>>(reactions, conversationId).stream();
}

ValueStream<std::optional<QString>> FakeChatService::watchPinnedMessageId(const QString &)
{
    return ValueStream<std::optional<QString>>::just(pinnedId);
}

ValueStream<std::optional<MicroDateTime>> FakeChatService::watchOtherReadAt(const QString &, const QString &)
{
    return ValueStream<std::optional<MicroDateTime>>::just(otherReadAt);
}

ListStream<GroupMember> FakeChatService::watchGroupMembers(const QString &)
{
    // Checked when the watch is made, so memberSource has to be set before that.
    if (memberSource)
        return memberSource->stream();
    return ListStream<GroupMember>::just(members);
}

ValueStream<InboxChange> FakeChatService::watchInbox()
{
    return inbox.stream();
}

QCoro::Task<QList<BlockedUser>> FakeSafetyService::blocks()
{
    ++blockFetches;
    if (failing)
        throw std::runtime_error("offline");
    co_return QList<BlockedUser>(blocked);
}

QCoro::Task<> FakeSafetyService::block(QString userId)
{
    // `blocked` stays as it is: blocks() answers the same until the test changes it.
    blockCalls.append(userId);
    if (blockRefusal)
        throw SyncException(*blockRefusal);
    co_return;
}

QCoro::Task<> FakeSafetyService::unblock(QString)
{
    return done();
}

QCoro::Task<> FakeSafetyService::reportUser(QString userId, ReportReason reason, bool alsoBlock, QString detail)
{
    reports.append({.about = userId, .reason = reason, .alsoBlock = alsoBlock, .detail = detail});
    return done();
}

QCoro::Task<> FakeSafetyService::reportMessage(QString messageId, ReportReason reason, bool alsoBlock, QString detail)
{
    reports.append(
        {.about = messageId, .aboutMessage = true, .reason = reason, .alsoBlock = alsoBlock, .detail = detail});
    return done();
}

// `stored` is a copy taken when the load was asked for, so a held load answers the value from
// before any edit made while it waits.
template <typename T>
QCoro::Task<T> FakeChatPrefs::answer(T stored)
{
    if (m_gate)
        co_await *m_gate;
    co_return stored;
}

// Applies the edit at once, whether or not loads are held. A user with nothing stored starts from
// an empty collection. This is no coroutine, so the references are not needed after it returns.
template <typename T>
QCoro::Task<> FakeChatPrefs::edited(QHash<QString, T> &stored, const QString &userId, const CollectionEdit<T> &edit)
{
    ++saves;
    stored.insert(userId, edit(stored.value(userId)));
    return done();
}

QCoro::Task<OrderedSet<QString>> FakeChatPrefs::loadMuted(QString userId)
{
    return answer(muted.value(userId));
}

QCoro::Task<> FakeChatPrefs::editMuted(QString userId, CollectionEdit<OrderedSet<QString>> edit)
{
    return edited(muted, userId, edit);
}

QCoro::Task<OrderedMap<QString, qint64>> FakeChatPrefs::loadHidden(QString userId)
{
    return answer(hidden.value(userId));
}

QCoro::Task<> FakeChatPrefs::editHidden(QString userId, CollectionEdit<OrderedMap<QString, qint64>> edit)
{
    return edited(hidden, userId, edit);
}

QCoro::Task<OrderedSet<QString>> FakeChatPrefs::loadAddedCards(QString userId)
{
    return answer(addedCards.value(userId));
}

QCoro::Task<> FakeChatPrefs::editAddedCards(QString userId, CollectionEdit<OrderedSet<QString>> edit)
{
    return edited(addedCards, userId, edit);
}

} // namespace velto::test
