#pragma once

#include "base/concurrency_gate.h"
#include "base/ordered_map.h"
#include "services/chat/chat_service.h"
#include "state/state.h"

#include <QHash>
#include <QString>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

// The signed-in user's votes while they go out. A vote sends the user's whole choice, so a tap
// must change its own option of the user's own choice (the earlier taps', else the server's), not
// of the results on screen, which may have been read before those taps went through or not be
// read yet for a new revision of the poll. The choice is kept here rather than in a poll's bubble,
// which the room may make anew.
namespace velto {

struct PollVote {
    // The choice as the user's taps made it, while the results read may not show it yet; none
    // once results read after the last tap went through have come.
    std::optional<OrderedSet<QString>> chosen;
    // The choice as the server last had it: the last one that went through, or the one results
    // read while no tap was under way gave; none before either.
    std::optional<OrderedSet<QString>> confirmed;
    // Taps not yet through.
    int underWay = 0;
    // How often every tap had gone through: results read before the last time are outdated.
    int round = 0;

    // What a tap changes: the taps' choice, else the confirmed one.
    [[nodiscard]] OrderedSet<QString> own() const { return chosen.value_or(confirmed.value_or(OrderedSet<QString>())); }

    friend bool operator==(const PollVote &, const PollVote &) = default;
};

// By poll message id.
using PollVotes = OrderedMap<QString, PollVote>;

class PollVotesNotifier final : public state::Notifier<PollVotes>
{
public:
    PollVotes build(state::Ref &ref) override;

    // Chooses the option, or takes it back, in the user's own choice, and sends the new choice once
    // the votes before it have gone. Ends when it went through; a failure puts back the confirmed
    // choice and is raised here.
    [[nodiscard]] QCoro::Task<> tap(QString messageId, QString optionId, bool multi);

    // Results read with the user's choice `mine` have come. Unless a tap is under way they were
    // read after every tap went through: `mine` is confirmed and the results show the choice.
    void caughtUp(const QString &messageId, const OrderedSet<QString> &mine);

private:
    std::shared_ptr<ChatService> m_chat;
    QHash<QString, std::shared_ptr<ConcurrencyGate>> m_gates;
    quint64 m_build = 0;
};

extern const state::NotifierProvider<PollVotesNotifier> pollVotesProvider;

// The round of the poll's votes, for providers that read its results.
[[nodiscard]] int pollVoteRound(const PollVotes &votes, const QString &messageId);

} // namespace velto
