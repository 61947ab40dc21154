#pragma once

#include "base/ordered_map.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace velto {

// A calendar entry shared into a chat room. Equal by content.
struct EventCard {
    QString title;
    QDateTime start;
    QDateTime end;
    bool allDay = false;
    std::optional<qint64> color; // 32-bit ARGB of the entry's theme, none without a theme

    friend bool operator==(const EventCard &, const EventCard &) = default;
};

[[nodiscard]] size_t qHash(const EventCard &card, size_t seed = 0) noexcept;

// A plan proposed in a chat room, with the users who accepted it. Equal by content; the
// order of the accepted ids does not matter.
struct PlanProposal {
    QString title;
    QDateTime start;
    QDateTime end;
    QStringList acceptedBy;

    [[nodiscard]] bool acceptedByUser(const QString &userId) const;
    friend bool operator==(const PlanProposal &a, const PlanProposal &b);
};

[[nodiscard]] size_t qHash(const PlanProposal &plan, size_t seed = 0) noexcept;

// A plan proposal as listed among the upcoming plans. Matched by the message id.
struct UpcomingPlan {
    QString id; // the message that carries the plan
    QString conversationId;
    QString senderId;
    QString title;
    QDateTime start;
    QDateTime end;
    QStringList acceptedIds;

    // The proposer and everyone who accepted.
    [[nodiscard]] OrderedSet<QString> attendees() const;
    // Members of the room who have not joined yet.
    [[nodiscard]] int waiting(int memberCount) const;

    friend bool operator==(const UpcomingPlan &, const UpcomingPlan &) = default;
};

} // namespace velto
