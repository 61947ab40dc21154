#include "poll.h"

#include <QHashFunctions>

namespace velto {

size_t qHash(const PollOption &option, size_t seed) noexcept
{
    return qHashMulti(seed, option.id, option.text);
}

size_t qHash(const Poll &poll, size_t seed) noexcept
{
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
