#pragma once

#include "models/capture_error.h"

#include <QByteArray>

#include <exception>

namespace velto {

// The capture request a failure came from: each classes transport trouble its own way.
enum class CaptureRequest { status, consent, analysis };

// The failure as the capture screens see it: the backend's failures become a CaptureException
// of their kind, anything else is raised unchanged. Time-outs and lost connections are network
// trouble, except an analysis that could not be sent at all, which is the service's.
[[noreturn]] void raiseCaptureFailure(const std::exception_ptr &failure, CaptureRequest request);

// The kind an error answer of the analysis names by its "error" word, compared exactly.
[[nodiscard]] CaptureErrorKind analysisRefusalKind(const QByteArray &body);

} // namespace velto
