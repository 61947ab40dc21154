#pragma once

#include "services/backend/backend_error.h"
#include "support/wait_for_task.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <QCoro/QCoroTask>

#include <gtest/gtest.h>

#include <optional>

namespace velto {

// Sets an environment variable for one test and puts the old state back afterwards.
class ScopedEnvironment
{
public:
    ScopedEnvironment(const char *name, const QByteArray &value)
        : m_name(name), m_old(qgetenv(name)), m_wasSet(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value);
    }
    ~ScopedEnvironment()
    {
        if (m_wasSet)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    ScopedEnvironment(const ScopedEnvironment &) = delete;
    ScopedEnvironment &operator=(const ScopedEnvironment &) = delete;

private:
    const char *m_name;
    QByteArray m_old;
    bool m_wasSet;
};

// The BackendError the task raised; fails the test when it raised none.
template <typename T> backend::BackendError failureOf(QCoro::Task<T> task)
{
    try {
        waitForTask(std::move(task));
    } catch (const backend::BackendError &error) {
        return error;
    }
    ADD_FAILURE() << "the call did not fail";
    return backend::BackendError(backend::BackendApi::rest, backend::BackendFailure::badReply, QString());
}

} // namespace velto
