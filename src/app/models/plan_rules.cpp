/*
 * Turns shared free time and the user's picks into a plan: a span in minutes of one day, tested
 * against the free intervals, then a proposal with real dates. Group rooms are ranked by how many
 * of the friends they lack, and the default room is taken from that ranking. The functions keep no
 * state, and minute 1440 stands for the closing midnight in all of them.
 */
#include "plan_rules.h"

#include "models/local_time.h"
#include "models/message_text.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr int kDayMinutes = 24 * 60;
} // namespace

PlanTime initialPlanTime(const QList<FreeInterval> &free)
{
    const int start = defaultPlanStart(free, kPlanMinutes);
    // A start of 1320 gives 1320 to 1440 and stays; 1380 would end at 1500, so the plan is pulled
    // back to 1320.
    if (start + kPlanMinutes > kDayMinutes)
        return {kDayMinutes - kPlanMinutes, kDayMinutes};
    return {start, start + kPlanMinutes};
}

PlanTime planTimeOf(const TimeRange &range)
{
    // The minute of a later day, such as 0 for midnight, could lie before the start.
    const int end = range.end.date() == range.start.date() ? range.endMinuteOfDay() : kDayMinutes;
    return {range.startMinuteOfDay(), end};
}

bool planFitsFreeTime(const QList<FreeInterval> &free, const PlanTime &time)
{
    // Adjoining intervals are not joined: 600 to 660 and 660 to 720 do not hold a plan of 600 to
    // 720.
    return std::any_of(free.begin(), free.end(), [&time](const FreeInterval &interval) {
        return interval.start <= time.start && interval.end >= time.end;
    });
}

QString planFreeSummary(const FreeDay &day)
{
    const std::optional<FreeInterval> longest = day.longest();
    if (!longest)
        return u"함께 비는 시간이 없어요"_s;
    if (longest->length() >= kDayMinutes)
        return u"모두 하루 종일 비어요"_s;
    return koreanClock(longest->start) + u" ~ "_s + koreanClock(longest->end) + u" 함께 비어요"_s;
}

QString planTitle(const QString &typed)
{
    const QString trimmed = typed.trimmed();
    return isBlankText(trimmed) ? u"약속"_s : trimmed;
}

PlanProposal planProposal(const QString &title, const QDate &day, const PlanTime &time)
{
    // 1440 splits into one day and minute 0, 1320 into no day and minute 1320.
    const auto at = [&day](int minutes) {
        return localDateTime(day.addDays(minutes / kDayMinutes), minutes % kDayMinutes);
    };
    return {.title = title, .start = at(time.start), .end = at(time.end), .acceptedBy = {}};
}

QList<GroupCandidate> groupCandidates(const QList<Conversation> &rooms, const QList<Friendship> &friends)
{
    QList<GroupCandidate> candidates;
    for (const Conversation &room : rooms) {
        if (!room.isGroup())
            continue;
        const QStringList members = room.memberIdsOrOther();
        const auto present = std::count_if(friends.begin(), friends.end(), [&members](const Friendship &relation) {
            return members.contains(relation.otherId);
        });
        // This also leaves the list empty when no friends are given.
        if (present == 0)
            continue;
        // Three friends, two of them in the room, give 1.
        candidates.append({room, static_cast<int>(friends.size() - present)});
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const GroupCandidate &a, const GroupCandidate &b) { return a.missing < b.missing; });
    return candidates;
}

QString defaultGroupRoom(const QList<GroupCandidate> &candidates)
{
    for (const GroupCandidate &candidate : candidates) {
        if (candidate.missing == 0)
            return candidate.room.id;
    }
    return QString::fromUtf16(kNewGroupRoom);
}

int planSendCount(PlanTarget target, int selectedFriends, const std::optional<QString> &chosenRoom, int sheetFriends)
{
    if (target == PlanTarget::each)
        return selectedFriends;
    if (!chosenRoom)
        return 0;
    // A new group counts as one room, however many friends join it.
    if (*chosenRoom == QStringView(kNewGroupRoom))
        return sheetFriends >= 2 ? 1 : 0;
    return 1;
}

} // namespace velto
