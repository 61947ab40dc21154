#pragma once

#include "models/event.h"
#include "models/friend.h"
#include "support/test_records.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// Short builders and readers of the records the friend tests write and check.
namespace velto::test {

// A friend relation of the given state, with the other user's id as its nickname.
[[nodiscard]] inline Friendship relation(const QString &otherId, FriendshipState state = FriendshipState::friend_)
{
    return Friendship{.id = u'f' + otherId, .state = state, .otherId = otherId, .nickname = otherId};
}

// A friend called `nickname`.
[[nodiscard]] inline Friendship namedRelation(const QString &otherId, const QString &nickname)
{
    Friendship friendship = relation(otherId);
    friendship.nickname = nickname;
    return friendship;
}

// An entry of `minutes` minutes whose memo names its title, so a test sees when either leaks.
[[nodiscard]] inline Event sharedEntry(const QString &title, const QDateTime &start, int minutes,
                                       EventVisibility visibility)
{
    Event event = plainEvent(title, start);
    event.endAt = start.addSecs(minutes * 60LL);
    event.memo = title + QStringLiteral(" 메모");
    event.visibility = visibility;
    return event;
}

[[nodiscard]] inline QStringList idsOf(const QList<Friendship> &relations)
{
    QStringList ids;
    for (const Friendship &relation : relations)
        ids.append(relation.otherId);
    return ids;
}

[[nodiscard]] inline QStringList titlesOf(const QList<Event> &events)
{
    QStringList titles;
    for (const Event &event : events)
        titles.append(event.title);
    return titles;
}

} // namespace velto::test
