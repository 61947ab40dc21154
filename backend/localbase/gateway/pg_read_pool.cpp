/*
 * Gives each read to an idle worker's job slot or, when none is idle, to a shared queue. A worker
 * runs its read unlocked, posts the answer to the receiver's thread, then takes the next waiting
 * job or goes back on the idle list. One mutex guards the slots, both lists and the ending flag.
 */
#include "pg_read_pool.h"

#include <QMetaObject>

#include <utility>

namespace velto::gateway {

PgReadPool::PgReadPool(QByteArray conninfo, QObject *receiver, int size)
    : m_conninfo(std::move(conninfo)), m_receiver(receiver)
{
    const std::lock_guard lock(m_mutex);
    for (int i = 0; i < size; ++i) {
        Worker &worker = *m_workers.emplace_back(std::make_unique<Worker>());
        m_idle.push_back(&worker);
        worker.thread = std::thread([this, &worker] { serve(worker); });
    }
}

PgReadPool::~PgReadPool()
{
    {
        const std::lock_guard lock(m_mutex);
        m_ending = true;
        m_waiting.clear();
        for (const std::unique_ptr<Worker> &worker : m_workers) {
            worker->woken.notify_one();
        }
    }
    // Joined without the mutex, which a worker must take before it can see the ending flag.
    for (const std::unique_ptr<Worker> &worker : m_workers) {
        worker->thread.join();
    }
}

void PgReadPool::submit(PooledRead read, std::function<void(HttpResponse)> done)
{
    const std::lock_guard lock(m_mutex);
    Job job{.read = std::move(read), .done = std::move(done)};
    if (m_idle.empty()) {
        m_waiting.push_back(std::move(job));
        return;
    }
    Worker *worker = m_idle.back();
    m_idle.pop_back();
    worker->job = std::move(job);
    worker->woken.notify_one();
}

void PgReadPool::serve(Worker &worker)
{
    PgConnection connection(m_conninfo, applicationName);
    std::unique_lock lock(m_mutex);
    for (;;) {
        // Testing the job itself keeps one that was handed over while the worker was still
        // connecting.
        worker.woken.wait(lock, [&] { return m_ending || worker.job; });
        if (m_ending) {
            return;
        }
        Job job = std::move(*worker.job);
        worker.job.reset();
        lock.unlock();
        // The capture runs the read here, on the worker; `done` alone runs on the receiver's
        // thread.
        QMetaObject::invokeMethod(
            m_receiver,
            [done = std::move(job.done), answer = job.read(connection)]() mutable { done(std::move(answer)); },
            Qt::QueuedConnection);
        lock.lock();
        if (m_waiting.empty()) {
            m_idle.push_back(&worker);
        } else {
            worker.job = std::move(m_waiting.front());
            m_waiting.pop_front();
        }
    }
}

} // namespace velto::gateway
