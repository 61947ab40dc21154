/*
 * Checks which failures of a coroutine handed to launchTask reach its message sink. The shared
 * table pairs a way to end with the text expected, and the tests run it through tasks that end at
 * once or wait at a Gate. Opening the gate resumes the task through the event loop, so those tests
 * settle events before they look at the collected messages.
 */
#include "data/sync_exception.h"
#include "models/capture_error.h"
#include "services/auth_failure.h"
#include "services/task_launcher.h"
#include "support/settle.h"

#include <QFuture>
#include <QPromise>

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

namespace velto {
namespace {

using Failure = std::function<void()>;

// Ends the way `finish` says once the test opens the gate.
[[nodiscard]] QCoro::Task<> gated(QFuture<void> gate, Failure finish)
{
    // The parameters are taken by value, so the coroutine's frame keeps them while it is suspended
    // here.
    co_await gate;
    finish();
}

[[nodiscard]] QCoro::Task<int> gatedWithResult(QFuture<void> gate, Failure finish)
{
    co_await gate;
    finish();
    // Not reached when finish throws; the task then ends with the exception in place of a result.
    co_return 1;
}

// Ends before its first suspension.
[[nodiscard]] QCoro::Task<> atOnce(Failure finish)
{
    finish();
    // Makes this a coroutine, so a throw from finish is stored in the task. QCoro starts tasks
    // eagerly, so that has happened by the time launchTask gets it.
    co_return;
}

class Gate
{
public:
    // Started at once, so an awaiting task sees a running future and stays suspended until open().
    Gate() { m_promise.start(); }
    [[nodiscard]] QFuture<void> future() { return m_promise.future(); }
    void open() { m_promise.finish(); }

private:
    QPromise<void> m_promise;
};

struct Case {
    const char *name;
    Failure fail;
    QString message; // empty: nothing reaches the sink
};

const QList<Case> &cases()
{
    // The std::runtime_error and the thrown int expect no message, just like success: the sink
    // hears of the app's own failure types, not of foreign ones.
    static const QList<Case> list{
        {"sync", [] { throw SyncException::networkFailure(); },
         QStringLiteral("저장하지 못했어요. 인터넷 연결을 확인해 주세요")},
        {"photo limit", [] { throw PhotoLimitException::perEvent(); },
         QStringLiteral("한 일정에는 사진을 4장까지 담을 수 있어요.")},
        {"auth", [] { throw AuthFailure(AuthFailureKind::alreadyRegistered); },
         QStringLiteral("이미 가입된 이메일이에요. 로그인할까요?")},
        {"capture", [] { throw CaptureException(CaptureErrorKind::quotaExceeded); },
         QStringLiteral("오늘 쓸 수 있는 횟수를 모두 썼어요. 내일 다시 해 주세요")},
        {"other exception", [] { throw std::runtime_error("disk full"); }, QString()},
        {"not an exception type", [] { throw 42; }, QString()},
        {"success", [] {}, QString()},
    };
    return list;
}

TEST(LaunchTask, FailuresBeforeTheFirstSuspension)
{
    for (const Case &c : cases()) {
        QStringList shown;
        // A null context still lets messages through, unlike a destroyed one. No events are run
        // before the check, so the sink must be called before launchTask returns.
        launchTask(atOnce(c.fail), nullptr, [&shown](const QString &message) { shown.append(message); });
        EXPECT_EQ(shown, c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.name;
    }
}

TEST(LaunchTask, FailuresAfterASuspensionWithALiveContext)
{
    for (const Case &c : cases()) {
        QObject context;
        QStringList shown;
        bool ended = false;
        Gate gate;
        launchTask(gated(gate.future(),
                         [&ended, fail = c.fail] {
                             // Set before fail(), which may throw and would leave the wait below
                             // without its signal.
                             ended = true;
                             fail();
                         }),
                   &context, [&shown](const QString &message) { shown.append(message); });
        EXPECT_TRUE(shown.isEmpty()) << c.name;
        gate.open();
        ASSERT_TRUE(test::settleUntil([&ended] { return ended; })) << c.name;
        EXPECT_EQ(shown, c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.name;
    }
}

TEST(LaunchTask, TasksWithAResultAreGuardedToo)
{
    QStringList shown;
    Gate gate;
    launchTask(gatedWithResult(gate.future(), [] { throw AuthFailure(AuthFailureKind::offline); }), nullptr,
               [&shown](const QString &message) { shown.append(message); });
    gate.open();
    // Waits for the message itself, as this task is sure to fail.
    ASSERT_TRUE(test::settleUntil([&shown] { return !shown.isEmpty(); }));
    EXPECT_EQ(shown, QStringList{QStringLiteral("인터넷 연결을 확인해 주세요")});
}

TEST(LaunchTask, DestroyedContextGetsNothing)
{
    for (const Case &c : cases()) {
        auto context = std::make_unique<QObject>();
        QStringList shown;
        bool ended = false;
        Gate gate;
        launchTask(gated(gate.future(),
                         [&ended, fail = c.fail] {
                             ended = true;
                             fail();
                         }),
                   context.get(), [&shown](const QString &message) { shown.append(message); });
        // The context goes while the task is still suspended. The task then runs to its failure,
        // as ended shows, but its message has nowhere to go.
        context.reset();
        gate.open();
        ASSERT_TRUE(test::settleUntil([&ended] { return ended; })) << c.name;
        // Runs what may still be queued after the task ended, so a late message would be caught by
        // the check.
        test::settleEvents();
        EXPECT_TRUE(shown.isEmpty()) << c.name;
    }
}

TEST(LaunchTask, NoSinkDropsTheMessage)
{
    bool ended = false;
    // Context and sink are left to their defaults. The exception must stay inside launchTask; if
    // it escaped, the test would fail.
    launchTask(atOnce([&ended] {
        ended = true;
        throw SyncException::networkFailure();
    }));
    EXPECT_TRUE(ended);
}

} // namespace
} // namespace velto
