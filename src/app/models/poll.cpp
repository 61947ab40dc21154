/*
 * Hashes polls and works out votes locally: nextPollSelection gives the selection after a tap, and
 * withChoice rewrites a copy of the results to match a selection. Counts move by the difference
 * from the stored marks, so applying the same choice twice changes nothing more.
 */
#include "poll.h"

#include <QHashFunctions>

#include <algorithm>

namespace velto {

size_t qHash(const PollOption &option, size_t seed) noexcept
{
    return qHashMulti(seed, option.id, option.text);
}

size_t qHash(const Poll &poll, size_t seed) noexcept
{
    // Options are left out: polls that differ only there share a hash and are told apart by ==.
    return qHashMulti(seed, poll.question, poll.multi, poll.anonymous, poll.closed, poll.rev);
}

OrderedSet<QString> PollResults::mine() const
{
    OrderedSet<QString> chosen;
    for (const auto &[optionId, result] : results) {
        if (result.mine)
            chosen.insert(optionId);
    }
    return chosen;
}

PollResults withChoice(PollResults results, const OrderedSet<QString> &chosen, const QString &myId)
{
    // Has to be read before the loop below overwrites the marks.
    const bool votedBefore = !results.mine().isEmpty();
    const QList<PollOptionResult> read = results.results.values();
    // Decides whether added options start with an empty voter list or with none.
    const bool named =
        std::ranges::any_of(read, [](const PollOptionResult &result) { return result.voters.has_value(); });
    for (const QString &optionId : chosen) {
        if (!results.results.contains(optionId))
            results.results.insert(optionId,
                                   PollOptionResult{.voters = named ? std::optional(QStringList()) : std::nullopt});
    }
    for (const QString &optionId : results.results.keys()) {
        PollOptionResult &result = results.results[optionId];
        const bool now = chosen.contains(optionId);
        // A count of 3 drops to 2 when the user's vote is withdrawn and stays 3 when it is kept.
        result.voteCount = std::max(0, result.voteCount + int(now) - int(result.mine));
        result.mine = now;
        if (result.voters) {
            // Removing first keeps the id from being listed twice.
            result.voters->removeAll(myId);
            if (now)
                result.voters->append(myId);
        }
    }
    // Moving a vote from one option to another adds 1 and takes 1, so the total stays.
    results.voterTotal = std::max(0, results.voterTotal + int(!chosen.isEmpty()) - int(votedBefore));
    return results;
}

OrderedSet<QString> nextPollSelection(const OrderedSet<QString> &selection, const QString &optionId, bool multi)
{
    const bool selected = selection.contains(optionId);
    if (!multi)
        return selected ? OrderedSet<QString>() : OrderedSet<QString>{optionId};
    OrderedSet<QString> next = selection;
    if (selected)
        next.remove(optionId);
    else
        next.insert(optionId);
    return next;
}

} // namespace velto
