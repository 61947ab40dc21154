/*
 * Runs a task nobody awaits inside a wrapper coroutine that catches whatever it throws, then hands
 * a UserFacingError's message to the sink or writes the failure to the log.
 */
#include "task_launcher.h"

#include "user_facing_error.h"

#include <QLoggingCategory>
#include <QPointer>

#include <exception>
#include <optional>

namespace velto {

namespace {

Q_LOGGING_CATEGORY(taskLog, "velto.task")

// Holds the task in its own frame; it ends on its own, nobody keeps it.
[[nodiscard]] QCoro::Task<> guarded(QCoro::Task<> task, QPointer<QObject> context, bool hasContext, MessageSink sink)
{
    std::optional<QString> message;
    try {
        co_await std::move(task);
    } catch (const UserFacingError &failure) {
        message = failure.message();
    } catch (const std::exception &failure) {
        qCWarning(taskLog, "a task failed: %s", failure.what());
    } catch (...) {
        qCWarning(taskLog, "a task failed with something that is not an exception");
    }
    if (!message)
        co_return;
    // A null QPointer alone is ambiguous: hasContext tells a context that was destroyed, which
    // silences the sink, from one that was not given, which does not.
    if (sink && !(hasContext && context.isNull())) {
        sink(*message);
        co_return;
    }
    qCInfo(taskLog, "a message with nobody to show it: %s", qUtf8Printable(*message));
}

} // namespace

void launchTask(QCoro::Task<> task, QObject *context, MessageSink sink)
{
    (void)guarded(std::move(task), context, context != nullptr, std::move(sink));
}

} // namespace velto
