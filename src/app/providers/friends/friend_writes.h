#pragma once

#include "models/friend.h"

#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

namespace velto {

namespace state {
class Container;
} // namespace state

// The writes to the relations: each goes through the friend service and then has the relations
// read again, whether or not the screen that started it is still shown. Without the service
// (nobody signed in) they do nothing. A failure passes on to the caller.

// What the server answered to the request by code; none without the service.
[[nodiscard]] QCoro::Task<std::optional<FriendRequestResult>> requestFriendByCode(state::Container &container,
                                                                                  QString code);

[[nodiscard]] QCoro::Task<> answerFriendRequest(state::Container &container, QString friendshipId, bool accept);

// Ends a friendship, or takes back a request sent.
[[nodiscard]] QCoro::Task<> removeFriendship(state::Container &container, QString friendshipId);

// Asks for the relations and every friend's today anew.
void readFriendsAgain(state::Container &container);

// Asks for the relations and every friend's today anew and waits for the relations. Their failure
// is no message: the friend list itself says that the relations could not be loaded.
[[nodiscard]] QCoro::Task<> fetchFriendsAgain(state::Container &container);

// Asks for the friend's entries of the month anew (a retry after a failed load).
void fetchFriendMonthAgain(state::Container &container, const QString &friendId, const QDate &month);

} // namespace velto
