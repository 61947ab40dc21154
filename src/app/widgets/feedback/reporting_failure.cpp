#include "reporting_failure.h"

#include "base/user_facing_error.h"
#include "message_bar.h"

namespace velto {

QCoro::Task<bool> reportingFailure(QCoro::Task<> write, QPointer<MessageBar> messages, FailureShown shown)
{
    try {
        co_await std::move(write);
        co_return true;
    } catch (const UserFacingError &failure) {
        if (messages && shown == FailureShown::behind)
            messages->enqueue(failure.message());
        else if (messages)
            messages->show(failure.message());
    }
    co_return false;
}

} // namespace velto
