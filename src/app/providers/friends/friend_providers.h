#pragma once

#include "models/event.h"
#include "models/friend.h"
#include "services/friends/friend_service.h"
#include "state/state.h"

#include <QDate>
#include <QHashFunctions>
#include <QList>
#include <QString>

#include <memory>
#include <variant>

// The friend service and what the screens read through it: the relations, a friend's month and
// a friend's day.
namespace velto {

// None while nobody is signed in or without a backend; built anew for every signed-in user.
extern const state::Provider<std::shared_ptr<FriendService>> friendServiceProvider;

// Every relation: friends, requests received and requests sent. Empty without the service.
// The friend writes (friend_writes.h) have it read again after each change, and so do changes
// the server reports (friendshipUpdatesProvider), while anything holds it.
extern const state::AsyncProvider<QList<Friendship>> friendshipsProvider;

// Has the relations read again whenever the stored ones differ from those read: another user's
// request or answer, or a change made on another device. Without the service it does nothing;
// it has no value.
extern const state::Provider<std::monostate> friendshipUpdatesProvider;

// The first day of the date's month: the key under which a month's providers are asked for.
[[nodiscard]] QDate monthKey(const QDate &date);

struct FriendMonth {
    QString friendId;
    QDate month; // any day of the month; callers use monthKey

    friend bool operator==(const FriendMonth &, const FriendMonth &) = default;
};

[[nodiscard]] size_t qHash(const FriendMonth &key, size_t seed = 0) noexcept;

// The friend's entries from the first to the last day of the month; empty without the service.
// Dropped once nothing reads it, so a month left and come back to is fetched again.
extern const state::Family<state::AsyncProvider<QList<Event>>, FriendMonth> friendEventsProvider;

// The friend's entries of today by the calendar's clock (veltoNow); empty without the service.
// Kept for the life of the graph: the day is the one of its computation, and it is fetched
// again only when the service changes or the friend writes ask for it anew.
extern const state::Family<state::AsyncProvider<QList<Event>>, QString> friendTodayEventsProvider;

} // namespace velto
