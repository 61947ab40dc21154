/*
 * Keeps the user's poll choices while their votes travel to the server. A tap changes the shown
 * choice at once, then waits at its poll's gate and sends whatever the choice has become by its
 * turn. The last tap to finish raises the round, which pollResultsProvider watches to fetch again,
 * and caughtUp then replaces the local choice with the fetched one. A rebuild raises m_build, by
 * which taps still waiting or sending see that the state is no longer theirs.
 */
#include "poll_votes.h"

#include "chat_state_providers.h"
#include "models/poll.h"

#include <exception>
#include <utility>

namespace velto {

PollVotes PollVotesNotifier::build(state::Ref &ref)
{
    // Another user (or none): what was under way belongs to the one before.
    m_chat = ref.watch(chatServiceProvider);
    // Waiting taps hold their own pointer to their gate, so clearing the map does not destroy it
    // under them.
    m_gates.clear();
    ++m_build;
    return {};
}

QCoro::Task<> PollVotesNotifier::tap(QString messageId, QString optionId, bool multi)
{
    const std::shared_ptr<ChatService> chat = m_chat;
    if (!chat)
        co_return;
    PollVotes votes = state();
    PollVote &vote = votes[messageId];
    vote.chosen = nextPollSelection(vote.own(), optionId, multi);
    ++vote.underWay;
    setState(std::move(votes));

    // One vote of a poll at a time, each with the whole choice as it stands when its turn comes.
    std::shared_ptr<ConcurrencyGate> &gate = m_gates[messageId];
    if (!gate)
        gate = std::make_shared<ConcurrencyGate>(1);
    // A copy, since the map's entry may be removed or moved while this tap is suspended.
    const std::shared_ptr<ConcurrencyGate> turns = gate;
    const state::AliveToken alive = this->alive();
    const quint64 build = m_build;
    const ConcurrencyGate::Pass pass = co_await turns->enter();
    // The token is tested first, so m_build is not read once the notifier is gone.
    const auto current = [&] { return alive && build == m_build; };
    if (!current())
        co_return;
    const PollVote now = state().value(messageId);
    std::optional<OrderedSet<QString>> sending;
    // Say A, B and C are tapped quickly in a multiple choice: the first sends {A}, the second {A,
    // B, C}, and the third finds the choice confirmed and sends nothing.
    if (now.chosen && now.chosen != now.confirmed)
        sending = now.chosen;
    std::exception_ptr failure;
    if (sending) {
        try {
            const OrderedSet<QString> selection = *sending;
            co_await chat->votePoll(messageId, selection);
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (current()) {
        PollVotes after = state();
        PollVote &done = after[messageId];
        // This drops the choices of taps still waiting as well; they then find nothing to send.
        if (failure)
            done.chosen = done.confirmed;
        else if (sending)
            done.confirmed = sending;
        // At zero no tap waits at the gate any more, so it can go.
        if (--done.underWay == 0) {
            ++done.round;
            m_gates.remove(messageId);
        }
        setState(std::move(after));
    }
    if (failure)
        std::rethrow_exception(failure);
}

void PollVotesNotifier::caughtUp(const QString &messageId, const OrderedSet<QString> &mine)
{
    PollVotes votes = state();
    PollVote &vote = votes[messageId];
    if (vote.underWay > 0 || (!vote.chosen && vote.confirmed == mine))
        return;
    vote.chosen.reset();
    vote.confirmed = mine;
    setState(std::move(votes));
}

int pollVoteRound(const PollVotes &votes, const QString &messageId)
{
    return votes.value(messageId).round;
}

const state::NotifierProvider<PollVotesNotifier> pollVotesProvider =
    state::notifierProvider<PollVotesNotifier>("pollVotesProvider");

} // namespace velto
