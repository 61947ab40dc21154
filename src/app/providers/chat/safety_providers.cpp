#include "safety_providers.h"

#include "data/backend/supabase_client.h"
#include "providers/account/account_providers.h"
#include "services/safety/supabase_safety_service.h"

namespace velto {

namespace {

// The last list one safety service gave: a failed fetch answers it, and it goes with the
// service, so nothing of one user's list reaches the next user.
struct LastBlockedList {
    QList<BlockedUser> users;
};

const state::Provider<std::shared_ptr<LastBlockedList>> lastBlockedListProvider =
    state::provider<std::shared_ptr<LastBlockedList>>("lastBlockedListProvider", [](state::Ref &ref) {
        (void)ref.watch(safetyServiceProvider);
        return std::make_shared<LastBlockedList>();
    });

[[nodiscard]] QCoro::Task<QList<BlockedUser>> blockedUsersFrom(std::shared_ptr<SafetyService> service,
                                                               std::shared_ptr<LastBlockedList> last)
{
    if (!service)
        co_return QList<BlockedUser>();
    try {
        last->users = co_await service->blocks();
    } catch (...) {
        // Offline the last good list keeps blocked users hidden; its failure reaches no screen.
    }
    // A copy: QCoro 0.8 moves out of any lvalue handed to co_return.
    co_return QList<BlockedUser>(last->users);
}

} // namespace

const state::Provider<std::shared_ptr<SafetyService>> safetyServiceProvider =
    state::provider<std::shared_ptr<SafetyService>>(
        "safetyServiceProvider", [](state::Ref &ref) -> std::shared_ptr<SafetyService> {
            const std::optional<QString> userId = ref.watch(signedInUserIdProvider);
            backend::SupabaseClient *client = ref.watch(backendClientProvider);
            if (!userId || client == nullptr)
                return nullptr;
            return std::make_shared<SupabaseSafetyService>(*client);
        });

const state::AsyncProvider<QList<BlockedUser>> blockedUsersProvider =
    state::asyncProvider<QList<BlockedUser>>("blockedUsersProvider", [](state::Ref &ref) {
        return blockedUsersFrom(ref.watch(safetyServiceProvider), ref.watch(lastBlockedListProvider));
    });

const state::Provider<QSet<QString>> blockedIdsProvider =
    state::provider<QSet<QString>>("blockedIdsProvider", [](state::Ref &ref) {
        QSet<QString> ids;
        for (const BlockedUser &user : ref.watch(blockedUsersProvider).latestOr({}))
            ids.insert(user.userId);
        return ids;
    });

} // namespace velto
