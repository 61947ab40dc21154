/*
 * Sends the consent to the capture service and, only after that succeeded, invalidates the status
 * so that it is fetched again. The container is used after the wait, so it must outlive the task.
 */
#include "capture_consent.h"

#include "capture_providers.h"
#include "models/capture_error.h"

#include <QLoggingCategory>

namespace velto {

namespace {
Q_LOGGING_CATEGORY(consentLog, "velto.capture.consent")
} // namespace

QCoro::Task<> changeCaptureConsent(state::Container &container, bool agree)
{
    const std::shared_ptr<CaptureService> service = container.read(captureServiceProvider);
    if (!service)
        throw CaptureException(CaptureErrorKind::unavailable);
    try {
        QCoro::Task<> sending = service->setConsent(agree);
        co_await std::move(sending);
    } catch (const CaptureException &) {
        // Passed on unchanged, so the caller still sees the service's own kind of error.
        throw;
    } catch (const std::exception &error) {
        // The user's press did nothing: say that the service let them down.
        qCWarning(consentLog, "the consent could not be changed: %s", error.what());
        throw CaptureException(CaptureErrorKind::unavailable);
    }
    container.invalidate(captureStatusProvider);
}

} // namespace velto
