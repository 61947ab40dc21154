/*
 * Turns a change that may fail into a yes or no, while exceptions other than UserFacingError still
 * reach the caller.
 */
#include "failure_report.h"

#include "base/user_facing_error.h"
#include "widgets/feedback/message_bar.h"

namespace velto {

QCoro::Task<bool> reportingFailure(QCoro::Task<> change, QPointer<MessageBar> messages)
{
    try {
        co_await std::move(change);
        co_return true;
    } catch (const UserFacingError &failure) {
        if (messages)
            messages->show(failure.message());
    }
    co_return false;
}

} // namespace velto
