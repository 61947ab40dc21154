#pragma once

#include "data/backend/supabase_client.h"
#include "services/account/app_user.h"
#include "services/auth_failure.h"
#include "support/wait_for_task.h"

#include <QList>
#include <QObject>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <QCoro/QCoroTask>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace velto::test {

// A backend client for the project at `url` whose session lives in `folder` alone.
inline std::unique_ptr<backend::SupabaseClient> clientFor(const QUrl &url, const QString &key, const QString &folder)
{
    return std::make_unique<backend::SupabaseClient>(
        url, key,
        backend::SupabaseOptions{.sessionFolder = folder, .sessionBacking = backend::SessionStore::Backing::fileOnly});
}

// The AuthFailure the task raised; none, with the test failed, when it raised nothing or
// something else.
template <typename T>
std::optional<AuthFailure> authFailureOf(QCoro::Task<T> task)
{
    try {
        waitForTask(std::move(task));
    } catch (const AuthFailure &failure) {
        return failure;
    } catch (const std::exception &other) {
        ADD_FAILURE() << "failed with something else: " << other.what();
        return std::nullopt;
    }
    ADD_FAILURE() << "the call did not fail";
    return std::nullopt;
}

template <typename T>
std::optional<AuthFailureKind> failureKindOf(QCoro::Task<T> task)
{
    const std::optional<AuthFailure> failure = authFailureOf(std::move(task));
    return failure ? std::optional(failure->kind()) : std::nullopt;
}

// The ids a user stream delivered, in order; none for a delivery without a user.
class UserRecorder
{
public:
    explicit UserRecorder(const ValueStream<std::optional<AppUser>> &stream)
    {
        stream.listen(&m_owner, [this](const std::optional<AppUser> &user) {
            ids.append(user ? std::optional(user->id) : std::nullopt);
        });
    }

    [[nodiscard]] bool waitFor(const std::optional<QString> &id) const
    {
        return QTest::qWaitFor([&] { return !ids.isEmpty() && ids.last() == id; }, 5000);
    }

    QList<std::optional<QString>> ids;

private:
    QObject m_owner;
};

} // namespace velto::test
