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
// As above, and then behind the events that those posted in turn: a repaint's own follow-ups, such
// as a report of the frame it drew, go first too.
void runAfterRepaint(QObject *context, std::function<void()> job);
// Runs the jobs waiting so now, ahead of the events before them, and those they post in turn: for a
// measure that counts them.
void runWaitingJobsNow();

// co_await afterPendingEvents(): resumes the coroutine as runAfterPendingEvents runs a job. A
// coroutine frame destroyed meanwhile drops the event with it.
class PendingEventsWait
{
public:
    // Resumes after `rounds` such waits, each behind the events the one before let run.
    explicit PendingEventsWait(int rounds = 1) : m_rounds(rounds) {}
    ~PendingEventsWait();
    PendingEventsWait(PendingEventsWait &&other) noexcept
        : m_rounds(other.m_rounds), m_receiver(std::exchange(other.m_receiver, nullptr))
    {
    }
    PendingEventsWait &operator=(PendingEventsWait &&) = delete;

    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiter);
    void await_resume() noexcept { m_receiver = nullptr; }

private:
    void post(std::coroutine_handle<> waiter, int rounds);

    int m_rounds;
    // Takes the event; it goes with the wait unless the event came.
    QObject *m_receiver = nullptr;
};

[[nodiscard]] inline PendingEventsWait afterPendingEvents()
{
    return PendingEventsWait(1);
}

// co_await afterRepaint(): resumes the coroutine as runAfterRepaint runs a job.
[[nodiscard]] inline PendingEventsWait afterRepaint()
{
    return PendingEventsWait(2);
}

} // namespace velto
