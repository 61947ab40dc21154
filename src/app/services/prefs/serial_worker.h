#pragma once

#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QThread>

#include <exception>
#include <functional>
#include <memory>

namespace velto {

// One thread that runs jobs one at a time, in the order they were handed in, so that the UI thread
// never waits for the disk and writes nobody awaits still land in call order. Results come back as
// futures that the UI thread can co_await.
class SerialWorker : public QObject
{
    Q_OBJECT

public:
    explicit SerialWorker(QObject *parent = nullptr);
    // Runs every job handed in so far, then stops the thread.
    ~SerialWorker() override;

    template <typename R> [[nodiscard]] QFuture<R> run(std::function<R()> job)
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

    QThread m_thread;
    std::unique_ptr<QObject> m_context;
};

} // namespace velto
