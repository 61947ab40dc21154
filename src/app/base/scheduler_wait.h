#pragma once

#include "base/scheduler.h"

#include <chrono>
#include <coroutine>

namespace velto {

// co_await waitOn(scheduler, delay): resumes the coroutine after `delay` on the scheduler's time,
// so that tests can let it pass at once. A coroutine destroyed meanwhile stops the timer with it.
class SchedulerWait
{
public:
    SchedulerWait(Scheduler &scheduler, std::chrono::milliseconds delay) : m_scheduler(scheduler), m_delay(delay) {}

    [[nodiscard]] bool await_ready() const noexcept { return m_delay.count() <= 0; }
    void await_suspend(std::coroutine_handle<> waiter)
    {
        m_timer = m_scheduler.once(m_delay, [waiter] { waiter.resume(); });
    }
    void await_resume() const noexcept {}

private:
    Scheduler &m_scheduler;
    std::chrono::milliseconds m_delay;
    Timer m_timer;
};

[[nodiscard]] inline SchedulerWait waitOn(Scheduler &scheduler, std::chrono::milliseconds delay)
{
    return {scheduler, delay};
}

} // namespace velto
