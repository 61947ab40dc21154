#pragma once

#include "models/friend.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace velto {

// Which friends a group pick has chosen, in the order they were picked, among the candidates of the
// moment. A pick whose friend stopped being a candidate stays until it is taken back, but counts
// neither toward the minimum nor the maximum, and is left out of the answer.
class GroupPicks
{
public:
    GroupPicks(int minPick, int maxPick);

    // The friends who can be picked now, in the order they are listed.
    void setCandidates(QList<Friendship> candidates);
    [[nodiscard]] const QList<Friendship> &candidates() const { return m_candidates; }
    [[nodiscard]] bool isCandidate(const QString &userId) const;

    // Every pick in pick order, candidates or not.
    [[nodiscard]] const QStringList &picked() const { return m_picked; }
    [[nodiscard]] bool isPicked(const QString &userId) const { return m_picked.contains(userId); }
    // The friend as last seen among the candidates; every pick has one.
    [[nodiscard]] Friendship known(const QString &userId) const { return m_known.value(userId); }
    // The picks that are candidates still.
    [[nodiscard]] int counted() const;
    [[nodiscard]] bool isEnough() const { return counted() >= m_min; }
    [[nodiscard]] int minimum() const { return m_min; }

    // A pick is taken back; a candidate is picked while there is room; anything else stays.
    void toggle(const QString &userId);
    // Takes every pick back when there is one, else picks the candidates in order up to the maximum.
    void toggleAll();
    // The picked candidates in pick order.
    [[nodiscard]] QList<Friendship> pickedFriends() const;

private:
    int m_min;
    int m_max;
    QList<Friendship> m_candidates;
    QStringList m_picked;
    QHash<QString, Friendship> m_known;
};

} // namespace velto
