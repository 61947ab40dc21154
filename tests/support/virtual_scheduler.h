#pragma once

#include "base/scheduler.h"

#include <QtGlobal>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace velto::test {

// A scheduler on virtual time: nothing runs until the test moves the clock. Jobs due at the same
// moment run in the order they were scheduled; posted jobs are due at once.
class VirtualScheduler final : public Scheduler
{
public:
    [[nodiscard]] Timer once(std::chrono::milliseconds delay, std::function<void()> job) override;
    [[nodiscard]] Timer every(std::chrono::milliseconds interval, std::function<void()> job) override;
    void post(std::function<void()> job) override;

    // Moves the clock forward, running every job that falls due on the way.
    void advance(std::chrono::milliseconds span);
    // Runs what is due now, posted jobs among them; whether anything ran.
    bool runDue();
    [[nodiscard]] std::chrono::milliseconds now() const { return m_now; }

private:
    struct Entry {
        std::chrono::milliseconds due;
        quint64 order;
        std::chrono::milliseconds interval;
        std::function<void()> job;
        bool cancelled = false;
    };

    std::shared_ptr<Entry> enqueue(std::chrono::milliseconds delay, std::chrono::milliseconds interval,
                                   std::function<void()> job);
    Timer add(std::chrono::milliseconds delay, std::chrono::milliseconds interval, std::function<void()> job);
    bool runUntil(std::chrono::milliseconds until);

    std::vector<std::shared_ptr<Entry>> m_entries;
    std::chrono::milliseconds m_now{0};
    quint64 m_nextOrder = 0;
};

} // namespace velto::test
