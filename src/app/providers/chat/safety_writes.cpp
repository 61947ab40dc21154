/*
 * Sends blocks and reports through the safety service and then invalidates the lists a block
 * affects. Both writes refresh only after success, since a throw leaves before that step.
 */
#include "safety_writes.h"

#include "chat_state_providers.h"
#include "providers/friends/friend_providers.h"
#include "safety_providers.h"
#include "state/state.h"

namespace velto {

// Every argument of an awaited call below is a local moved in: GCC 12 destroys temporaries of a
// co_await expression twice.

QCoro::Task<> blockUser(state::Container &container, QString userId)
{
    const std::shared_ptr<SafetyService> safety = container.read(safetyServiceProvider);
    if (!safety)
        co_return;
    co_await safety->block(std::move(userId));
    refreshAfterBlockChange(container);
}

QCoro::Task<> sendSafetyReport(state::Container &container, SafetyReport report)
{
    const std::shared_ptr<SafetyService> safety = container.read(safetyServiceProvider);
    if (!safety)
        co_return;
    // The message id alone decides the kind of report; when it is set, userId is not used.
    if (report.messageId)
        co_await safety->reportMessage(*report.messageId, report.reason, report.alsoBlock, report.detail);
    else
        co_await safety->reportUser(report.userId, report.reason, report.alsoBlock, report.detail);
    // Runs for every report that went through, even with alsoBlock false, where the lists simply
    // come back unchanged by it.
    refreshAfterBlockChange(container);
}

void refreshAfterBlockChange(state::Container &container)
{
    container.invalidate(blockedUsersProvider);
    container.invalidate(conversationsProvider);
    container.invalidate(friendshipsProvider);
}

} // namespace velto
