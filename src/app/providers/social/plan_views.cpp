/*
 * Turns upcoming plans into what the room list shows. planViews joins each plan to its room and
 * its attendees to the known people, planStatusText words the answers, and waitingCounts reduces
 * the finished views to a number per room. The views keep the order of the plans, on which the
 * choice of a room's first open plan rests.
 */
#include "plan_views.h"

#include "models/free_day.h"
#include "models/friend.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

QString PlanView::timeText() const
{
    // Exactly 24 hours, 86400 seconds, already counts as a whole day. A shorter plan starting at
    // 09:30 gives 9 * 60 + 30 = 570 minutes for the clock text.
    if (plan.start.secsTo(plan.end) >= qint64(24) * 60 * 60)
        return u"하루 종일"_s;
    const QTime start = plan.start.time();
    return koreanClock(start.hour() * 60 + start.minute());
}

QString planStatusText(int memberCount, bool isGroup, const QString &myId, const UpcomingPlan &plan)
{
    const auto attending = plan.attendees().size();
    const int waiting = plan.waiting(memberCount);
    if (isGroup) {
        if (waiting < 1)
            return u"%1명 모두 참석"_s.arg(attending);
        return u"%1명 참석 · %2명 대기"_s.arg(attending).arg(waiting);
    }
    if (waiting == 0)
        return u"참석 확정"_s;
    return plan.senderId == myId ? u"응답을 기다려요"_s : u"내 응답을 기다려요"_s;
}

QList<PlanView> planViews(const QList<UpcomingPlan> &plans, const QList<Conversation> &visible,
                          const RoomPeople &people, const QString &myId)
{
    QHash<QString, const Conversation *> rooms;
    // The map points into the caller's list, which is not changed during the call.
    for (const Conversation &room : visible)
        rooms.insert(room.id, &room);
    QList<PlanView> views;
    for (const UpcomingPlan &plan : plans) {
        const Conversation *room = rooms.value(plan.conversationId);
        if (room == nullptr)
            continue;
        PlanView view{.plan = plan, .roomName = room->name, .memberCount = room->headCount()};
        for (const QString &id : plan.attendees()) {
            const auto person = people.constFind(id);
            // Someone unknown still adds an entry to both lists, so the same index means the same
            // person in names and colours.
            view.attendeeNames.append(person == people.cend() ? QString() : person->name);
            view.attendeeColors.append(person == people.cend() ? PersonColor(friendColorFor(id)) : person->color);
        }
        view.status = planStatusText(view.memberCount, room->isGroup(), myId, plan);
        views.append(std::move(view));
    }
    return views;
}

QHash<QString, int> waitingCounts(const QList<PlanView> &views)
{
    QHash<QString, int> counts;
    for (const PlanView &view : views) {
        const int waiting = view.plan.waiting(view.memberCount);
        // A fully answered plan does not take the room's place: plans with 0, 2 and 3 waiting give
        // 2.
        if (waiting > 0 && !counts.contains(view.plan.conversationId))
            counts.insert(view.plan.conversationId, waiting);
    }
    return counts;
}

} // namespace velto
