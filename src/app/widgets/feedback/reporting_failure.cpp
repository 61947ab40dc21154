/*
 * Turns failures into messages on a message bar, with showIn choosing between taking the current
 * message's place and queueing. tellFailure accepts every standard exception, while
 * reportingFailure catches only those meant for the user.
 */
#include "reporting_failure.h"

#include "base/user_facing_error.h"
#include "message_bar.h"

namespace velto {

namespace {

void showIn(MessageBar &messages, const QString &message, FailureShown shown)
{
    if (shown == FailureShown::behind)
        messages.enqueue(message);
    else
        messages.show(message);
}

} // namespace

void tellFailure(MessageBar &messages, const std::exception &failure, const QString &fallback, FailureShown shown)
{
    // The pointer form of the cast gives null for another type instead of throwing, and null
    // selects the fallback.
    const auto *meant = dynamic_cast<const UserFacingError *>(&failure);
    if (meant == nullptr)
        qWarning("velto: a step failed unexpectedly: %s", failure.what());
    showIn(messages, meant != nullptr ? meant->message() : fallback, shown);
}

QCoro::Task<bool> reportingFailure(QCoro::Task<> write, QPointer<MessageBar> messages, FailureShown shown)
{
    try {
        co_await std::move(write);
        co_return true;
    } catch (const UserFacingError &failure) {
        // The bar may have gone during the await; the result is false either way.
        if (messages)
            showIn(*messages, failure.message(), shown);
    }
    co_return false;
}

std::function<QCoro::Task<bool>(QCoro::Task<>)> reportingInto(QPointer<MessageBar> messages)
{
    return [messages](QCoro::Task<> write) { return reportingFailure(std::move(write), messages); };
}

} // namespace velto
