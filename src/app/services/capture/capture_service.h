#pragma once

#include "models/capture_candidate.h"
#include "models/capture_error.h"
#include "models/capture_status.h"

#include <QByteArray>
#include <QDateTime>

#include <QCoro/QCoroTask>

namespace velto {

// Consent, the daily quota and the analysis of one picture at a time by the server. Failures it
// can class are CaptureException; others pass through unchanged.
class CaptureService
{
public:
    virtual ~CaptureService() = default;

    [[nodiscard]] virtual QCoro::Task<CaptureStatus> status() = 0;
    [[nodiscard]] virtual QCoro::Task<> setConsent(bool agree) = 0;
    // One JPEG; `now` gives the day and weekday relative dates in the picture are read against.
    [[nodiscard]] virtual QCoro::Task<CaptureResult> analyze(QByteArray jpeg, QDateTime now) = 0;
};

} // namespace velto
