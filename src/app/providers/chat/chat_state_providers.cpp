#include "chat_state_providers.h"

#include "data/backend/supabase_client.h"
#include "models/local_time.h"
#include "models/time_range.h"
#include "providers/account/account_providers.h"
#include "safety_providers.h"
#include "services/chat/supabase_chat_service.h"

#include <numeric>

namespace velto {

namespace {

[[nodiscard]] QCoro::Task<QList<Conversation>> roomsWithout(std::shared_ptr<ChatService> service,
                                                            QSet<QString> blockedIds)
{
    if (!service)
        co_return QList<Conversation>();
    QList<Conversation> rooms = co_await service->conversations();
    rooms.removeIf([&blockedIds](const Conversation &room) {
        return room.kind == ConversationKind::dm && blockedIds.contains(room.otherId);
    });
    co_return rooms;
}

[[nodiscard]] QCoro::Task<QList<UpcomingPlan>> plansAfter(std::shared_ptr<ChatService> service, QDateTime now)
{
    if (!service)
        co_return QList<UpcomingPlan>();
    QList<UpcomingPlan> plans = co_await service->upcomingPlans(dayStart(now.date()));
    plans.removeIf([&now](const UpcomingPlan &plan) { return plan.end <= now; });
    co_return plans;
}

} // namespace

const state::Provider<std::shared_ptr<ChatService>> chatServiceProvider = state::provider<std::shared_ptr<ChatService>>(
    "chatServiceProvider", [](state::Ref &ref) -> std::shared_ptr<ChatService> {
        const std::optional<QString> userId = ref.watch(signedInUserIdProvider);
        backend::SupabaseClient *client = ref.watch(backendClientProvider);
        if (!userId || client == nullptr)
            return nullptr;
        return std::make_shared<SupabaseChatService>(*client, std::make_shared<ReactionBroadcast>(), ref.scheduler());
    });

const state::AsyncProvider<QList<Conversation>> conversationsProvider =
    state::asyncProvider<QList<Conversation>>("conversationsProvider", [](state::Ref &ref) {
        return roomsWithout(ref.watch(chatServiceProvider), ref.watch(blockedIdsProvider));
    });

const state::AsyncProvider<QList<UpcomingPlan>> upcomingPlansProvider = state::asyncProvider<QList<UpcomingPlan>>(
    "upcomingPlansProvider", [](state::Ref &ref) { return plansAfter(ref.watch(chatServiceProvider), veltoNow()); });

const state::Provider<int> unreadTotalProvider = state::provider<int>("unreadTotalProvider", [](state::Ref &ref) {
    const QList<Conversation> rooms = ref.watch(conversationsProvider).latestOr({});
    return std::accumulate(rooms.cbegin(), rooms.cend(), 0,
                           [](int total, const Conversation &room) { return total + room.unread; });
});

} // namespace velto
