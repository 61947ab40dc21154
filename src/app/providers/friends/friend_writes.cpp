#include "friend_writes.h"

#include "friend_providers.h"
#include "state/state.h"

namespace velto {

// Every argument of an awaited call below is a local moved in: GCC 12 destroys temporaries of a
// co_await expression twice.

QCoro::Task<std::optional<FriendRequestResult>> requestFriendByCode(state::Container &container, QString code)
{
    const std::shared_ptr<FriendService> service = container.read(friendServiceProvider);
    if (!service)
        co_return std::nullopt;
    const FriendRequestResult answer = co_await service->requestByCode(std::move(code));
    container.invalidate(friendshipsProvider);
    co_return std::optional<FriendRequestResult>(answer);
}

QCoro::Task<> answerFriendRequest(state::Container &container, QString friendshipId, bool accept)
{
    const std::shared_ptr<FriendService> service = container.read(friendServiceProvider);
    if (!service)
        co_return;
    co_await service->respond(std::move(friendshipId), accept);
    container.invalidate(friendshipsProvider);
}

QCoro::Task<> removeFriendship(state::Container &container, QString friendshipId)
{
    const std::shared_ptr<FriendService> service = container.read(friendServiceProvider);
    if (!service)
        co_return;
    co_await service->remove(std::move(friendshipId));
    container.invalidate(friendshipsProvider);
}

void readFriendsAgain(state::Container &container)
{
    container.invalidate(friendTodayEventsProvider);
    container.invalidate(friendshipsProvider);
}

QCoro::Task<> fetchFriendsAgain(state::Container &container)
{
    readFriendsAgain(container);
    try {
        (void)co_await container.future(friendshipsProvider);
    } catch (const std::exception &) {
        // Not a message: the list itself says that the relations could not be loaded.
    }
}

void fetchFriendMonthAgain(state::Container &container, const QString &friendId, const QDate &month)
{
    container.invalidate(friendEventsProvider({friendId, monthKey(month)}));
}

} // namespace velto
