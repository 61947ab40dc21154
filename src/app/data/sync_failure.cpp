/*
 * Reduces any failure of a backend operation to one SyncException that can be shown, and logs
 * those the user sees only as network trouble.
 */
#include "sync_failure.h"

#include <QLoggingCategory>

namespace velto {

namespace {

Q_LOGGING_CATEGORY(backendLog, "velto.backend")

} // namespace

SyncException syncFailure(const std::exception_ptr &failure, backend::BackendApi api,
                          const std::function<SyncException(const QString &)> &refused)
{
    try {
        std::rethrow_exception(failure);
    } catch (const SyncException &ready) {
        // Already has its user text, so it is neither reworded nor logged.
        return ready;
    } catch (const backend::BackendError &error) {
        // `refused` words the message only for a refusal by the expected API; one from another API
        // is logged and ends as a network failure.
        if (error.api == api && error.isRefusal())
            return refused(error.message);
        qCWarning(backendLog, "a request failed: %s", error.what());
    } catch (const std::exception &error) {
        qCWarning(backendLog, "a request failed: %s", error.what());
    } catch (...) {
        qCWarning(backendLog, "a request failed with something that is not an exception");
    }
    return SyncException::networkFailure();
}

} // namespace velto
