#pragma once

#include "data/backend/backend_error.h"
#include "data/sync_exception.h"
#include "support/scoped_environment.h"
#include "support/wait_for_task.h"

#include <QByteArray>
#include <QString>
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

// The message of the SyncException the task raised; fails the test when it raised none.
template <typename T>
QString failureMessageOf(QCoro::Task<T> task)
{
    try {
        waitForTask(std::move(task));
    } catch (const SyncException &failure) {
        return failure.message();
    }
    ADD_FAILURE() << "the request did not fail with a SyncException";
    return {};
}

} // namespace velto::test
