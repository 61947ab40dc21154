/*
 * Reads the friend relations and the friends' entries through a service that exists only while
 * somebody is signed in and there is a backend client; without it the lists are empty rather than
 * failed. friendshipUpdatesProvider listens to the stored relations and invalidates
 * friendshipsProvider when its list no longer matches them, which makes it read again. The entries
 * are asked for by month or for today.
 */
#include "friend_providers.h"

#include "models/time_range.h"
#include "providers/account/account_providers.h"
#include "services/friends/supabase_friend_service.h"

namespace velto {

namespace {

// The service is held until its answer is in.
[[nodiscard]] QCoro::Task<QList<Friendship>> relationsFrom(std::shared_ptr<FriendService> service)
{
    if (!service)
        co_return {};
    co_return co_await service->list();
}

[[nodiscard]] QCoro::Task<QList<Event>> eventsFrom(std::shared_ptr<FriendService> service, QString friendId,
                                                   QDate first, QDate last)
{
    if (!service)
        co_return {};
    co_return co_await service->eventsOf(std::move(friendId), first, last);
}

} // namespace

const state::Provider<std::shared_ptr<FriendService>> friendServiceProvider =
    state::provider<std::shared_ptr<FriendService>>(
        "friendServiceProvider", [](state::Ref &ref) -> std::shared_ptr<FriendService> {
            // Both are watched before either is tested, so a change of user or of client computes
            // the service again, also when there was none before.
            const std::optional<QString> userId = ref.watch(signedInUserIdProvider);
            backend::SupabaseClient *client = ref.watch(backendClientProvider);
            if (!userId || client == nullptr)
                return nullptr;
            return std::make_shared<SupabaseFriendService>(*client);
        });

const state::AsyncProvider<QList<Friendship>> friendshipsProvider =
    state::asyncProvider<QList<Friendship>>("friendshipsProvider", [](state::Ref &ref) {
        // Watched for its effect alone: it sets up the subscription that tells this provider when
        // to read again.
        ref.watch(friendshipUpdatesProvider);
        return relationsFrom(ref.watch(friendServiceProvider));
    });

// The value carries nothing; the provider exists for its subscription. The listener reads
// friendshipsProvider and must not watch it, because that provider watches this one and the two
// would then depend on each other in a circle.
const state::Provider<std::monostate> friendshipUpdatesProvider =
    state::provider<std::monostate>("friendshipUpdatesProvider", [](state::Ref &ref) {
        const std::shared_ptr<FriendService> service = ref.watch(friendServiceProvider);
        if (!service)
            return std::monostate();
        // The subscription ends with this computation's context, so `ref` is current in here.
        auto subscription = service->watchStored().listen(ref.context(), [&ref](const QList<StoredFriendship> &stored) {
            // A read under way may have started before the change: it is started again.
            const state::AsyncValue<QList<Friendship>> read = ref.read(friendshipsProvider);
            // A failed read is also started again, so a change in the store serves as a retry.
            // Stored rows that match a finished read change nothing, which also keeps the read
            // that follows an invalidation from causing another one.
            if (read.isLoading() || read.hasError() || !sameRelations(read.latestOr({}), stored))
                ref.invalidate(friendshipsProvider);
        });
        ref.onDispose([subscription]() mutable { subscription.cancel(); });
        return std::monostate();
    });

QDate monthKey(const QDate &date)
{
    return {date.year(), date.month(), 1};
}

// The month is hashed as given, day included, so 1 May and 17 May are different keys unless they
// went through monthKey() first.
size_t qHash(const FriendMonth &key, size_t seed) noexcept
{
    return qHashMulti(seed, key.friendId, key.month);
}

const state::Family<state::AsyncProvider<QList<Event>>, FriendMonth> friendEventsProvider =
    state::asyncFamily<QList<Event>, FriendMonth>(
        "friendEventsProvider",
        [](state::Ref &ref, const FriendMonth &key) {
            const QDate first = monthKey(key.month);
            // The last day is found from the next month's 1st, which takes care of the month's
            // length: for February 2024, 1 March less one day is 29 February.
            return eventsFrom(ref.watch(friendServiceProvider), key.friendId, first, first.addMonths(1).addDays(-1));
        },
        state::Options{.autoDispose = true});

const state::Family<state::AsyncProvider<QList<Event>>, QString> friendTodayEventsProvider =
    state::asyncFamily<QList<Event>, QString>(
        "friendTodayEventsProvider", [](state::Ref &ref, const QString &friendId) {
            // One date serves as both the first and the last day of the range.
            const QDate today = veltoNow().date();
            return eventsFrom(ref.watch(friendServiceProvider), friendId, today, today);
        });

} // namespace velto
