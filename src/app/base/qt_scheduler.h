#pragma once

#include "base/scheduler.h"

namespace velto {

// The scheduler of the running program: Qt timers and queued calls on the UI thread, and the
// computer's clock.
class QtScheduler final : public Scheduler
{
public:
    [[nodiscard]] Timer once(std::chrono::milliseconds delay, std::function<void()> job) override;
    [[nodiscard]] Timer every(std::chrono::milliseconds interval, std::function<void()> job) override;
    void post(std::function<void()> job) override;
    [[nodiscard]] const Clock &clock() const override { return m_clock; }

private:
    SystemClock m_clock;
};

} // namespace velto
