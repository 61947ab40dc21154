/*
 * Checks that the worker runs its jobs one by one on another thread, finishes its queue before its
 * destructor returns, and reports a throw through the future of the job that threw. Jobs go in
 * through run, which returns a future at once. A test then blocks on a future by awaiting it
 * inside a small coroutine handed to QCoro::waitFor.
 */
#include "services/prefs/serial_worker.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace velto {
namespace {

template <typename T>
T resultOf(QFuture<T> future)
{
    return QCoro::waitFor([](QFuture<T> f) -> QCoro::Task<T> { co_return co_await f; }(std::move(future)));
}

TEST(SerialWorker, RunsJobsOffTheCallingThreadInOrder)
{
    SerialWorker worker;
    std::vector<int> order;
    QThread *jobThread = nullptr;
    for (int i = 0; i < 200; ++i) {
        (void)worker.run<int>([&order, &jobThread, i] {
            jobThread = QThread::currentThread();
            order.push_back(i);
            return i;
        });
    }
    // Queued last, so its answer means the 200 jobs before it have run, and order and jobThread
    // can be read here without a lock.
    EXPECT_EQ(resultOf(worker.run<int>([] { return -1; })), -1);
    ASSERT_EQ(order.size(), 200u);
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(order[i], i);
    EXPECT_NE(jobThread, QThread::currentThread());
}

TEST(SerialWorker, EndingRunsWhatIsStillQueued)
{
    auto ran = std::make_shared<std::vector<int>>();
    {
        SerialWorker worker;
        for (int i = 0; i < 50; ++i)
            (void)worker.run<bool>([ran, i] {
                QThread::usleep(100);
                ran->push_back(i);
                return true;
            });
    }
    EXPECT_EQ(ran->size(), 50u);
}

TEST(SerialWorker, AThrowingJobFailsItsFutureOnly)
{
    SerialWorker worker;
    QFuture<int> failed = worker.run<int>([]() -> int { throw std::runtime_error("disk"); });
    // QCoro::waitFor never returns from a task that throws, so the throw is caught inside.
    const bool threw = QCoro::waitFor([](QFuture<int> f) -> QCoro::Task<bool> {
        try {
            (void)co_await f;
        } catch (const std::runtime_error &) {
            co_return true;
        }
        co_return false;
    }(failed));
    EXPECT_TRUE(threw);
    // The same worker must still take and run jobs after one has thrown.
    EXPECT_EQ(resultOf(worker.run<int>([] { return 7; })), 7);
}

} // namespace
} // namespace velto
