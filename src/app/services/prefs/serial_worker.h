#pragma once

#include <QFuture>
#include <QPromise>

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace velto {

// One thread that runs jobs one at a time, in the order they were handed in, so that the UI thread
// never waits for the disk and writes nobody awaits still land in call order. Results come back as
// futures that the UI thread can co_await. The queue is our own rather than the thread's event
// loop: Qt stops delivering events once the application object is being torn down, and the last
// writes must still land then.
class SerialWorker
{
public:
    SerialWorker();
    // Runs every job handed in so far, then stops the thread.
    ~SerialWorker();
    SerialWorker(const SerialWorker &) = delete;
    SerialWorker &operator=(const SerialWorker &) = delete;

    template <typename R>
    [[nodiscard]] QFuture<R> run(std::function<R()> job)
    {
        auto promise = std::make_shared<QPromise<R>>();
        QFuture<R> future = promise->future();
        promise->start();
        post([promise, job = std::move(job)] {
            // A throwing job fails its own future instead of taking the worker thread down.
            try {
                promise->addResult(job());
            } catch (...) {
                promise->setException(std::current_exception());
            }
            promise->finish();
        });
        return future;
    }

private:
    void post(std::function<void()> job);
    void work();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace velto
