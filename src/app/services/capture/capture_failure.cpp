/*
 * Classes backend failures for the capture screens. The failure is rethrown to learn its type; a
 * BackendError is weighed by how the transport failed and which request it was, and an analysis
 * refused over HTTP also by the word in its body. A kind found this way is thrown as a
 * CaptureException.
 */
#include "capture_failure.h"

#include "data/backend/backend_error.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

using backend::BackendError;
using backend::BackendFailure;

// None means that no capture kind fits, and the caller then lets the original error through.
[[nodiscard]] std::optional<CaptureErrorKind> kindOf(const BackendError &error, CaptureRequest request)
{
    switch (error.failure) {
    case BackendFailure::socket:
        // A request that never went out reached no analysis; one whose answer broke off did.
        return request == CaptureRequest::analysis && !error.requestSent ? CaptureErrorKind::unavailable
                                                                         : CaptureErrorKind::network;
    case BackendFailure::timeout:
        return CaptureErrorKind::network;
    case BackendFailure::http:
        return request == CaptureRequest::analysis ? analysisRefusalKind(error.body) : CaptureErrorKind::unavailable;
    case BackendFailure::badReply:
        // The analysis's own body is read by the service; this is an answer broken on the way.
        if (request == CaptureRequest::analysis)
            return CaptureErrorKind::network;
        return std::nullopt;
    case BackendFailure::channel:
    case BackendFailure::closed:
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

CaptureErrorKind analysisRefusalKind(const QByteArray &body)
{
    // A body that is not a JSON object reads as an empty one here, so the word is undefined and
    // the result is unavailable.
    const QJsonValue word = QJsonDocument::fromJson(body).object().value("error"_L1);
    if (word == u"consent_required"_s)
        return CaptureErrorKind::consentRequired;
    if (word == u"quota_exceeded"_s)
        return CaptureErrorKind::quotaExceeded;
    if (word == u"bad_image"_s)
        return CaptureErrorKind::badImage;
    return CaptureErrorKind::unavailable;
}

void raiseCaptureFailure(const std::exception_ptr &failure, CaptureRequest request)
{
    try {
        // The failure must not be null, as rethrowing a null pointer is undefined. Anything but a
        // BackendError leaves the function from here.
        std::rethrow_exception(failure);
    } catch (const BackendError &error) {
        if (const std::optional<CaptureErrorKind> kind = kindOf(error, request))
            throw CaptureException(*kind);
        // A bare throw raises the same BackendError again, with its own type and fields.
        throw;
    }
}

} // namespace velto
