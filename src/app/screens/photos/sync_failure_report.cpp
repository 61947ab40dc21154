/*
 * Awaits a change and turns a SyncException into a message and false; other exceptions reach the
 * caller.
 */
#include "sync_failure_report.h"

#include "data/sync_exception.h"
#include "widgets/feedback/message_bar.h"

namespace velto {

QCoro::Task<bool> reportingSyncFailure(QCoro::Task<> change, QPointer<MessageBar> messages)
{
    try {
        co_await std::move(change);
        co_return true;
    } catch (const SyncException &failure) {
        // Null when the bar was destroyed during the await.
        if (messages)
            messages->show(failure.message());
    }
    co_return false;
}

} // namespace velto
