/*
 * Sends a change to the account service and then invalidates the provider whose answer it made
 * stale; a call that throws skips the invalidation.
 */
#include "account_writes.h"

#include "account_providers.h"

#include <memory>

namespace velto {

QCoro::Task<> saveMyBirthday(state::Container &container, std::optional<Birthday> birthday)
{
    const std::shared_ptr<AuthService> service = container.read(authServiceProvider);
    if (!service)
        co_return;
    // The local shared_ptr keeps the service alive during the wait; the container is a reference
    // and must outlive the task.
    co_await service->setBirthday(birthday);
    container.invalidate(profileProvider);
}

QCoro::Task<> cancelAccountDeletion(state::Container &container)
{
    const std::shared_ptr<AuthService> service = container.read(authServiceProvider);
    if (!service)
        co_return;
    co_await service->cancelDeletion();
    lookUpDeletionAgain(container);
}

void lookUpDeletionAgain(state::Container &container)
{
    container.invalidate(deletionRequestedAtProvider);
}

} // namespace velto
