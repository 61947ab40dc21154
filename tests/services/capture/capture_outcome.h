#pragma once

#include "models/capture_error.h"
#include "support/wait_for_task.h"

#include <QString>

#include <QCoro/QCoroTask>

#include <exception>

namespace velto::test {

// How the task ended: "done", the kind of the CaptureException it raised, or "other" for any
// other failure, which the service passed on unchanged.
template <typename T>
[[nodiscard]] QString captureOutcome(QCoro::Task<T> task)
{
    try {
        (void)waitForTask(std::move(task));
        return QStringLiteral("done");
    } catch (const CaptureException &error) {
        return captureErrorKindName(error.kind());
    } catch (const std::exception &) {
        return QStringLiteral("other");
    }
}

} // namespace velto::test
