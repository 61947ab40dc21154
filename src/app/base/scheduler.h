#pragma once

#include "base/clock.h"

#include <chrono>
#include <functional>

namespace velto {

// A started timer. Destroying it, or calling cancel(), stops it; a job that already ran is not
// affected. Move-only, so exactly one owner decides when the timer ends.
class Timer
{
public:
    Timer() = default;
    explicit Timer(std::function<void()> cancel);
    Timer(Timer &&other) noexcept;
    Timer &operator=(Timer &&other) noexcept;
    Timer(const Timer &) = delete;
    Timer &operator=(const Timer &) = delete;
    ~Timer();

    void cancel();

private:
    std::function<void()> m_cancel;
};

// Every timer of the program, and the time of day its rules compare against, go through here, so
// tests can replace both with virtual time. All jobs run on the UI thread, never inside the call
// that scheduled them.
class Scheduler
{
public:
    virtual ~Scheduler() = default;

    [[nodiscard]] virtual Timer once(std::chrono::milliseconds delay, std::function<void()> job) = 0;
    [[nodiscard]] virtual Timer every(std::chrono::milliseconds interval, std::function<void()> job) = 0;
    // Runs the job once the current event-loop turn is over.
    virtual void post(std::function<void()> job) = 0;

    // The time of day as these timers see it.
    [[nodiscard]] virtual const Clock &clock() const = 0;
};

} // namespace velto
