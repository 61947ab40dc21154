#pragma once

#include "models/chat_payloads.h"
#include "social_rooms.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace velto {

// An upcoming plan as the room list shows it.
struct PlanView {
    UpcomingPlan plan;
    QString roomName;
    int memberCount = 0;       // the user included
    QStringList attendeeNames; // "" for someone the room list does not name
    QList<PersonColor> attendeeColors;
    QString status;

    // "하루 종일" for a plan of a day or more, else its start on the Korean clock.
    [[nodiscard]] QString timeText() const;

    friend bool operator==(const PlanView &, const PlanView &) = default;
};

// "n명 모두 참석" / "n명 참석 · w명 대기" in a group; "참석 확정", "응답을 기다려요" (mine) or
// "내 응답을 기다려요" (theirs) between two.
[[nodiscard]] QString planStatusText(int memberCount, bool isGroup, const QString &myId, const UpcomingPlan &plan);

// The plans of the visible rooms in their order; plans of rooms not among them (hidden, left, not
// listed yet) are left out.
[[nodiscard]] QList<PlanView> planViews(const QList<UpcomingPlan> &plans, const QList<Conversation> &visible,
                                        const RoomPeople &people, const QString &myId);

// Per room, the members who have not answered its first open plan (in the plans' order).
[[nodiscard]] QHash<QString, int> waitingCounts(const QList<PlanView> &views);

} // namespace velto
