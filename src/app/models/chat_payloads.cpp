/*
 * Compares and hashes what is shared into a chat, and counts who has joined a plan. Equality and
 * hash must change together, since equal values have to hash alike.
 */
#include "chat_payloads.h"

#include <QHashFunctions>

#include <algorithm>

namespace velto {

size_t qHash(const EventCard &card, size_t seed) noexcept
{
    // Hashing has_value as well tells a card without a color from one whose color is 0.
    return qHashMulti(seed, card.title, card.start, card.end, card.allDay, card.color.has_value(),
                      card.color.value_or(0));
}

bool PlanProposal::acceptedByUser(const QString &userId) const
{
    return acceptedBy.contains(userId);
}

bool operator==(const PlanProposal &a, const PlanProposal &b)
{
    // Checked both ways so that equality stays symmetric even when a list repeats an id.
    const auto containsAll = [](const QStringList &list, const QStringList &ids) {
        return std::all_of(ids.cbegin(), ids.cend(), [&list](const QString &id) { return list.contains(id); });
    };
    return a.title == b.title && a.start == b.start && a.end == b.end && a.acceptedBy.size() == b.acceptedBy.size() &&
           containsAll(a.acceptedBy, b.acceptedBy) && containsAll(b.acceptedBy, a.acceptedBy);
}

size_t qHash(const PlanProposal &plan, size_t seed) noexcept
{
    // Only the number of accepted ids goes in: equal plans may list them in a different order, but
    // their counts agree.
    return qHashMulti(seed, plan.title, plan.start, plan.end, plan.acceptedBy.size());
}

OrderedSet<QString> UpcomingPlan::attendees() const
{
    OrderedSet<QString> result{senderId};
    for (const QString &accepted : acceptedIds)
        result.insert(accepted);
    return result;
}

int UpcomingPlan::waiting(int memberCount) const
{
    // The set counts a proposer who also accepted once. With 4 members, the proposer and 2 others
    // accepting, 1 is waiting; more attendees than members gives 0.
    return std::max(0, memberCount - static_cast<int>(attendees().size()));
}

} // namespace velto
