/*
 * Keeps an ordered list of picked ids apart from the candidates, so replacing the candidates drops
 * no pick. The maximum in toggle() is checked against the picks still found among the candidates,
 * by linear search. A hash holds the last seen data of picked ids and is changed together with the
 * id list.
 */
#include "group_picks.h"

#include <algorithm>

namespace velto {

GroupPicks::GroupPicks(int minPick, int maxPick) : m_min(minPick), m_max(maxPick) {}

void GroupPicks::setCandidates(QList<Friendship> candidates)
{
    m_candidates = std::move(candidates);
    // Refreshes the stored copy of picks in the new list; an absent pick keeps its older copy.
    for (const Friendship &relation : std::as_const(m_candidates)) {
        if (m_picked.contains(relation.otherId))
            m_known.insert(relation.otherId, relation);
    }
}

bool GroupPicks::isCandidate(const QString &userId) const
{
    return std::ranges::any_of(m_candidates,
                               [&userId](const Friendship &relation) { return relation.otherId == userId; });
}

int GroupPicks::counted() const
{
    return static_cast<int>(std::ranges::count_if(m_picked, [this](const QString &id) { return isCandidate(id); }));
}

void GroupPicks::toggle(const QString &userId)
{
    // Removal comes before the candidate check, so a pick that has dropped out can still be taken
    // back.
    if (m_picked.removeOne(userId)) {
        m_known.remove(userId);
        return;
    }
    const auto candidate = std::ranges::find_if(
        m_candidates, [&userId](const Friendship &relation) { return relation.otherId == userId; });
    // With a maximum of 3 and three picks, one no longer a candidate, counted() is 2 and another
    // is accepted.
    if (candidate == m_candidates.end() || counted() >= m_max)
        return;
    m_picked.append(userId);
    m_known.insert(userId, *candidate);
}

void GroupPicks::toggleAll()
{
    if (!m_picked.isEmpty()) {
        m_picked.clear();
        m_known.clear();
        return;
    }
    for (const Friendship &relation : std::as_const(m_candidates)) {
        if (m_picked.size() >= m_max)
            break;
        m_picked.append(relation.otherId);
        m_known.insert(relation.otherId, relation);
    }
}

QList<Friendship> GroupPicks::pickedFriends() const
{
    QList<Friendship> friends;
    for (const QString &id : m_picked) {
        const auto candidate =
            std::ranges::find_if(m_candidates, [&id](const Friendship &relation) { return relation.otherId == id; });
        if (candidate != m_candidates.end())
            friends.append(*candidate);
    }
    return friends;
}

} // namespace velto
