#pragma once

#include "data/backend/backend_error.h"
#include "support/scoped_environment.h"
#include "support/wait_for_task.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <QCoro/QCoroTask>

#include <gtest/gtest.h>

#include <optional>

namespace velto::test {

// The BackendError the task raised; fails the test when it raised none.
template <typename T>
backend::BackendError failureOf(QCoro::Task<T> task)
{
    try {
        waitForTask(std::move(task));
    } catch (const backend::BackendError &error) {
        return error;
    }
    ADD_FAILURE() << "the call did not fail";
    return backend::BackendError(backend::BackendApi::rest, backend::BackendFailure::badReply, QString());
}

} // namespace velto::test
