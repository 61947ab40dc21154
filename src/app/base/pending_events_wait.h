#pragma once

#include <coroutine>
#include <functional>
#include <utility>

class QObject;

namespace velto {

// Runs `job` once the event loop has handled every event posted before, a window's pending repaint
// among them, which Qt posts at a low priority; this one goes behind it at the lowest. Nothing runs
// when `context` goes first. Gives the object that takes the event, a child of `context` until then.
QObject *runAfterPendingEvents(QObject *context, std::function<void()> job);
// Runs the jobs waiting so now, ahead of the events before them: for a measure that counts them.
void runWaitingJobsNow();

// co_await afterPendingEvents(): resumes the coroutine as runAfterPendingEvents runs a job. A
// coroutine frame destroyed meanwhile drops the event with it.
class PendingEventsWait
{
public:
    PendingEventsWait() = default;
    ~PendingEventsWait();
    PendingEventsWait(PendingEventsWait &&other) noexcept : m_receiver(std::exchange(other.m_receiver, nullptr)) {}
    PendingEventsWait &operator=(PendingEventsWait &&) = delete;

    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiter);
    void await_resume() noexcept { m_receiver = nullptr; }

private:
    // Takes the event; it goes with the wait unless the event came.
    QObject *m_receiver = nullptr;
};

[[nodiscard]] inline PendingEventsWait afterPendingEvents()
{
    return {};
}

} // namespace velto
