#include "task_launcher.h"

#include "auth_failure.h"
#include "data/sync_exception.h"
#include "models/capture_error.h"

#include <QPointer>

#include <optional>

namespace velto {

namespace {

// Holds the task in its own frame; it ends on its own, nobody keeps it.
[[nodiscard]] QCoro::Task<> guarded(QCoro::Task<> task, QPointer<QObject> context, bool hasContext, MessageSink sink)
{
    std::optional<QString> message;
    try {
        co_await std::move(task);
    } catch (const SyncException &failure) {
        message = failure.message();
    } catch (const AuthFailure &failure) {
        message = failure.message();
    } catch (const CaptureException &failure) {
        message = failure.message();
    } catch (...) {
        // Not meant for the user, and it must not end the program.
    }
    if (!message || !sink || (hasContext && context.isNull()))
        co_return;
    sink(*message);
}

} // namespace

void launchTask(QCoro::Task<> task, QObject *context, MessageSink sink)
{
    (void)guarded(std::move(task), context, context != nullptr, std::move(sink));
}

} // namespace velto
