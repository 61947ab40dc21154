/*
 * Feeds one thread from a queue guarded by a mutex: callers append and wake it, and it takes jobs
 * from the front.
 */
#include "serial_worker.h"

namespace velto {

// The thread is the last member declared, so the mutex, queue and flag exist before work() uses
// them.
SerialWorker::SerialWorker() : m_thread([this] { work(); }) {}

SerialWorker::~SerialWorker()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void SerialWorker::post(std::function<void()> job)
{
    {
        const std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_one();
}

void SerialWorker::work()
{
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            // Tests the queue, not m_stopping, so that jobs still waiting at shutdown run first.
            if (m_jobs.empty())
                return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        // Runs without the lock, so that posting never waits for a job.
        job();
    }
}

} // namespace velto
