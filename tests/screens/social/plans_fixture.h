#pragma once

#include "models/chat_records.h"
#include "providers/social/plan_views.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

// Upcoming plans as the social tab makes them from its rooms, for the plan views' tests.
namespace velto::test::plans {

inline const QString me = QStringLiteral("me");
// A Monday.
inline const QDateTime evening(QDate(2026, 3, 9), QTime(19, 0));

[[nodiscard]] inline Conversation dm(const QString &id, const QString &otherId, const QString &name)
{
    return Conversation{.kind = ConversationKind::dm, .id = id, .otherId = otherId, .name = name, .canSend = true};
}

[[nodiscard]] inline Conversation group(const QString &id, const QStringList &memberIds, const QStringList &nicknames,
                                        const QString &name)
{
    return Conversation{.kind = ConversationKind::group,
                        .memberNicknames = nicknames,
                        .id = id,
                        .memberIds = memberIds,
                        .name = name,
                        .canSend = true};
}

// Four people: the user, 민지, 서준 and 하린.
[[nodiscard]] inline Conversation hikers(const QString &name = QStringLiteral("주말 등산 모임"))
{
    return group(QStringLiteral("g-hike"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
                 {QStringLiteral("민지"), QStringLiteral("서준"), QStringLiteral("하린")}, name);
}

// A group room of two: the user and 민지.
[[nodiscard]] inline Conversation pair()
{
    return group(QStringLiteral("g-pair"), {QStringLiteral("a")}, {QStringLiteral("민지")}, QStringLiteral("둘이서"));
}

[[nodiscard]] inline Conversation withBen(const QString &name = QStringLiteral("벤"))
{
    return dm(QStringLiteral("d-ben"), QStringLiteral("ben"), name);
}

[[nodiscard]] inline UpcomingPlan plan(const QString &id, const QString &roomId, const QString &senderId,
                                       const QStringList &accepted, const QString &title = QStringLiteral("저녁"),
                                       const QDateTime &start = evening, const QDateTime &end = evening.addSecs(7200))
{
    return UpcomingPlan{.id = id,
                        .conversationId = roomId,
                        .senderId = senderId,
                        .title = title,
                        .start = start,
                        .end = end,
                        .acceptedIds = accepted};
}

// The views of the plans in the rooms, as the social tab builds them.
[[nodiscard]] inline QList<PlanView> viewsOf(const QList<UpcomingPlan> &plans, const QList<Conversation> &rooms)
{
    return planViews(plans, rooms, roomPeople(rooms, me, {}), me);
}

[[nodiscard]] inline PlanView viewOf(const UpcomingPlan &plan, const QList<Conversation> &rooms)
{
    return viewsOf({plan}, rooms).value(0);
}

} // namespace velto::test::plans
