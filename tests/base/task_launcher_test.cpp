/*
 * Checks where launchTask sends the failure of a coroutine nobody awaits: to the message sink or
 * to the log. Tasks end either before their first suspension, through `atOnce`, or after it, when
 * a test opens a Gate that the task awaits. One table of failures drives the tests for both
 * moments and for a context that has been destroyed; a second table covers the log. A
 * UserFacingError reaches the sink with its message, while other exceptions go to the log as
 * warnings.
 */
#include "base/task_launcher.h"
#include "base/user_facing_error.h"
#include "data/sync_exception.h"
#include "models/capture_error.h"
#include "services/auth_failure.h"
#include "support/log_capture.h"
#include "support/settle.h"

#include <QFuture>
#include <QPromise>

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using Failure = std::function<void()>;

// A member of the family the launcher has never heard of.
class UnlistedFailure : public UserFacingError
{
public:
    UnlistedFailure() : UserFacingError(u"처음 보는 실패예요"_s, u"unlisted"_s) {}
};

// Ends the way `finish` says once the test opens the gate.
[[nodiscard]] QCoro::Task<> gated(QFuture<void> gate, Failure finish)
{
    // The gate and `finish` are parameters by value, so the coroutine frame holds its own copies;
    // a reference to the caller's temporary would dangle after this suspension.
    co_await gate;
    finish();
}

[[nodiscard]] QCoro::Task<int> gatedWithResult(QFuture<void> gate, Failure finish)
{
    co_await gate;
    finish();
    co_return 1;
}

// Ends before its first suspension.
[[nodiscard]] QCoro::Task<> atOnce(Failure finish)
{
    finish();
    co_return;
}

class Gate
{
public:
    Gate() { m_promise.start(); }
    [[nodiscard]] QFuture<void> future() { return m_promise.future(); }
    void open() { m_promise.finish(); }

private:
    QPromise<void> m_promise;
};

// A task launched with a sink that keeps what it shows; it ends the way `fail` says once the
// gate opens.
class GatedLaunch
{
public:
    GatedLaunch(Failure fail, QObject *context)
    {
        launchTask(gated(m_gate.future(),
                         [this, fail = std::move(fail)] {
                             // Set before `fail`, because a throw would skip whatever comes after
                             // it.
                             m_ended = true;
                             fail();
                         }),
                   context, [this](const QString &message) { m_shown.append(message); });
    }
    // The lambdas given to launchTask hold `this`, so a copy would leave them writing to the first
    // object.
    GatedLaunch(const GatedLaunch &) = delete;
    GatedLaunch &operator=(const GatedLaunch &) = delete;

    // Opens the gate and waits until the task has ended.
    [[nodiscard]] bool finish()
    {
        m_gate.open();
        // The awaiting task goes on from the event loop, not inside open(), so events have to be
        // processed.
        return test::settleUntil([this] { return m_ended; });
    }
    [[nodiscard]] const QStringList &shown() const { return m_shown; }

private:
    Gate m_gate;
    QStringList m_shown;
    bool m_ended = false;
};

struct Case {
    const char *name;
    Failure fail;
    QString message; // empty: nothing reaches the sink

    [[nodiscard]] QStringList shown() const { return message.isEmpty() ? QStringList() : QStringList{message}; }
};

// The exceptions are thrown when an entry's `fail` is called, not when the list is built. The
// UnlistedFailure row can reach the sink just through its base class, and the rows with an empty
// message are those outside the family, plus success.
const QList<Case> &cases()
{
    static const QList<Case> list{
        {"sync", [] { throw SyncException::networkFailure(); }, u"저장하지 못했어요. 인터넷 연결을 확인해 주세요"_s},
        {"photo limit", [] { throw PhotoLimitException::perEvent(); }, u"한 일정에는 사진을 4장까지 담을 수 있어요."_s},
        {"auth", [] { throw AuthFailure(AuthFailureKind::alreadyRegistered); },
         u"이미 가입된 이메일이에요. 로그인할까요?"_s},
        {"capture", [] { throw CaptureException(CaptureErrorKind::quotaExceeded); },
         u"오늘 쓸 수 있는 횟수를 모두 썼어요. 내일 다시 해 주세요"_s},
        {"any member of the family", [] { throw UnlistedFailure(); }, u"처음 보는 실패예요"_s},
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
        // The task is over before launchTask returns, so the sink is checked without processing
        // events. With a null context the message is still shown.
        launchTask(atOnce(c.fail), nullptr, [&shown](const QString &message) { shown.append(message); });
        EXPECT_EQ(shown, c.shown()) << c.name;
    }
}

TEST(LaunchTask, FailuresAfterASuspensionWithALiveContext)
{
    for (const Case &c : cases()) {
        QObject context;
        GatedLaunch launch(c.fail, &context);
        EXPECT_TRUE(launch.shown().isEmpty()) << c.name;
        ASSERT_TRUE(launch.finish()) << c.name;
        EXPECT_EQ(launch.shown(), c.shown()) << c.name;
    }
}

TEST(LaunchTask, TasksWithAResultAreGuardedToo)
{
    QStringList shown;
    Gate gate;
    launchTask(gatedWithResult(gate.future(), [] { throw AuthFailure(AuthFailureKind::offline); }), nullptr,
               [&shown](const QString &message) { shown.append(message); });
    gate.open();
    // No flag marks the end of this task, so the wait is for the message itself.
    ASSERT_TRUE(test::settleUntil([&shown] { return !shown.isEmpty(); }));
    EXPECT_EQ(shown, QStringList{u"인터넷 연결을 확인해 주세요"_s});
}

TEST(LaunchTask, ADestroyedContextGetsNothingAndItsMessageIsLogged)
{
    for (const Case &c : cases()) {
        auto context = std::make_unique<QObject>();
        GatedLaunch launch(c.fail, context.get());
        // The context goes while the task is suspended, so its failure finds no receiver later.
        context.reset();
        const test::LogCapture log;
        ASSERT_TRUE(launch.finish()) << c.name;
        // Gives a delivery still queued in the event loop the chance to show up wrongly before the
        // check.
        test::settleEvents();
        EXPECT_TRUE(launch.shown().isEmpty()) << c.name;
        // Rows without a message are left out here; WhatIsNotShownIsLogged covers what other
        // exceptions log.
        if (!c.message.isEmpty()) {
            ASSERT_EQ(test::LogCapture::lines().size(), 1U) << c.name;
            EXPECT_TRUE(test::LogCapture::lines().front().text.contains(c.message)) << c.name;
        }
    }
}

TEST(LaunchTask, NoSinkIsNeeded)
{
    bool ended = false;
    launchTask(atOnce([&ended] {
        ended = true;
        throw SyncException::networkFailure();
    }));
    EXPECT_TRUE(ended);
}

TEST(LaunchTask, WhatIsNotShownIsLogged)
{
    struct LogCase {
        const char *name;
        Failure fail;
        bool withSink;
        // Compared just for rows that expect a log line; elsewhere its value has no effect.
        QtMsgType type;
        QString logged; // empty: nothing is logged
    };
    const LogCase logCases[] = {
        {"shown", [] { throw SyncException::networkFailure(); }, true, QtInfoMsg, QString()},
        {"nobody to show it", [] { throw SyncException::networkFailure(); }, false, QtInfoMsg,
         u"저장하지 못했어요. 인터넷 연결을 확인해 주세요"_s},
        {"other exception", [] { throw std::runtime_error("disk full"); }, true, QtWarningMsg, u"disk full"_s},
        {"not an exception type", [] { throw 42; }, true, QtWarningMsg, u"not an exception"_s},
        {"success", [] {}, true, QtInfoMsg, QString()},
    };
    for (const LogCase &c : logCases) {
        const test::LogCapture log;
        // An empty MessageSink means nobody can show the message, so it is logged as information.
        // A sink that does nothing still counts as shown.
        launchTask(atOnce(c.fail), nullptr, c.withSink ? MessageSink([](const QString &) {}) : MessageSink());
        if (c.logged.isEmpty()) {
            EXPECT_TRUE(test::LogCapture::lines().empty()) << c.name;
            continue;
        }
        ASSERT_EQ(test::LogCapture::lines().size(), 1U) << c.name;
        const test::LogCapture::Line &line = test::LogCapture::lines().front();
        EXPECT_EQ(line.type, c.type) << c.name;
        EXPECT_EQ(line.category, u"velto.task"_s) << c.name;
        EXPECT_TRUE(line.text.contains(c.logged)) << c.name << ": " << line.text.toStdString();
    }
}

} // namespace
} // namespace velto
