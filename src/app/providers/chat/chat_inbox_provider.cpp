#include "chat_inbox_provider.h"

#include "base/scheduler.h"
#include "chat_state_providers.h"

#include <memory>

namespace velto {

namespace {

using namespace std::chrono_literals;

// Gathers a new message and its member-row update into one fetch.
constexpr std::chrono::milliseconds kInboxQuietTime = 250ms;
constexpr std::chrono::milliseconds kInboxRefreshPeriod = 30s;

// Runs `job` with the computation's Ref while that computation is still the provider's current one.
std::function<void()> whileCurrent(const std::shared_ptr<state::Ref> &ref, std::function<void(state::Ref &)> job)
{
    return [weak = std::weak_ptr(ref), job = std::move(job)] {
        if (const std::shared_ptr<state::Ref> run = weak.lock(); run && run->isCurrent())
            job(*run);
    };
}

} // namespace

const state::Provider<std::monostate> chatInboxProvider =
    state::provider<std::monostate>("chatInboxProvider", [](state::Ref &ref) {
        const std::shared_ptr<ChatService> service = ref.watch(chatServiceProvider);
        if (!service)
            return std::monostate();
        Scheduler &scheduler = ref.scheduler();
        const auto refresh =
            whileCurrent(ref.shared_from_this(), [](state::Ref &run) { run.invalidate(conversationsProvider); });
        auto quietTimer = std::make_shared<Timer>();
        auto subscription =
            service->watchInbox().listen(ref.context(), [&scheduler, quietTimer, refresh](const InboxChange &) {
                *quietTimer = scheduler.once(kInboxQuietTime, refresh);
            });
        auto periodic = std::make_shared<Timer>(scheduler.every(kInboxRefreshPeriod, refresh));
        ref.onDispose([quietTimer, periodic, subscription]() mutable {
            quietTimer->cancel();
            periodic->cancel();
            subscription.cancel();
        });
        return std::monostate();
    });

} // namespace velto
