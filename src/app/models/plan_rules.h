#pragma once

#include "models/chat_payloads.h"
#include "models/chat_records.h"
#include "models/free_day.h"
#include "models/friend.h"
#include "models/time_range.h"

#include <QDate>
#include <QList>
#include <QString>

// What the plan sheet decides before anything is sent: the time, the rooms it may go to, how
// many rooms a send reaches and the proposal itself.
namespace velto {

inline constexpr int kPlanMinutes = 120;
// The chosen room of a group still to be made.
inline constexpr char16_t kNewGroupRoom[] = u"__new__";

// Minutes of the plan's day; end 1440 is the midnight that ends the day.
struct PlanTime {
    int start = 0;
    int end = 0;

    friend bool operator==(const PlanTime &, const PlanTime &) = default;
};

// Two hours from defaultPlanStart; a plan that would pass midnight becomes 22:00 to 24:00.
[[nodiscard]] PlanTime initialPlanTime(const QList<FreeInterval> &free);

// What the time sheet picked, on the plan's day: an end on a later day is the day's midnight.
[[nodiscard]] PlanTime planTimeOf(const TimeRange &range);

// Whether one free interval holds the whole plan.
[[nodiscard]] bool planFitsFreeTime(const QList<FreeInterval> &free, const PlanTime &time);

// The free card's line: the longest common gap, the whole day, or none.
[[nodiscard]] QString planFreeSummary(const FreeDay &day);

// The typed title without surrounding blanks, or "약속" when it shows nothing (isBlankText).
[[nodiscard]] QString planTitle(const QString &typed);

// The proposal on the plan's day; an end of 1440 is the next day at 00:00.
[[nodiscard]] PlanProposal planProposal(const QString &title, const QDate &day, const PlanTime &time);

// A group room the plan may go to, with how many of the sheet's friends it lacks.
struct GroupCandidate {
    Conversation room;
    int missing = 0;
};

// The rooms that are groups (or have two members or more) and hold at least one of the friends,
// fewest missing friends first; equal ones keep the room list's order.
[[nodiscard]] QList<GroupCandidate> groupCandidates(const QList<Conversation> &rooms, const QList<Friendship> &friends);

// The first candidate that lacks nobody, else a new group.
[[nodiscard]] QString defaultGroupRoom(const QList<GroupCandidate> &candidates);

enum class PlanTarget { each, group };

// How many rooms a send reaches: each selected friend, one chosen group, or none for a new group
// of fewer than two friends.
[[nodiscard]] int planSendCount(PlanTarget target, int selectedFriends, const std::optional<QString> &chosenRoom,
                                int sheetFriends);

} // namespace velto
