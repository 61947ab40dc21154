#pragma once

#include "base/scheduler.h"

#include <QtGlobal>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velto::test {

// A scheduler on virtual time: nothing runs until the test moves the clock. Jobs due at the same
// moment run in the order they were scheduled; posted jobs are due at once. Its wall clock starts
// at a fixed moment and moves with it.
class VirtualScheduler final : public Scheduler
{
public:
    [[nodiscard]] Timer once(std::chrono::milliseconds delay, std::function<void()> job) override;
    [[nodiscard]] Timer every(std::chrono::milliseconds interval, std::function<void()> job) override;
    void post(std::function<void()> job) override;
    [[nodiscard]] const Clock &clock() const override { return m_clock; }

    // Moves the clock forward, running every job that falls due on the way. `afterEachJob` runs
    // after each of them while the clock still stands at its moment: there a test lets the work a
    // job started over real sockets come back, as it would on a fast network.
    void advance(std::chrono::milliseconds span, const std::function<void()> &afterEachJob = {});
    // Runs what is due now, posted jobs among them; whether anything ran.
    bool runDue();
    [[nodiscard]] std::chrono::milliseconds now() const { return m_now; }
    // When the next job falls due; none while no job waits.
    [[nodiscard]] std::optional<std::chrono::milliseconds> nextDue() const;

private:
    struct Entry {
        std::chrono::milliseconds due;
        quint64 order;
        std::chrono::milliseconds interval;
        std::function<void()> job;
        bool cancelled = false;
    };

    class VirtualClock final : public Clock
    {
    public:
        explicit VirtualClock(const VirtualScheduler &scheduler) : m_scheduler(scheduler) {}
        [[nodiscard]] QDateTime now() const override;

    private:
        const VirtualScheduler &m_scheduler;
    };

    std::shared_ptr<Entry> enqueue(std::chrono::milliseconds delay, std::chrono::milliseconds interval,
                                   std::function<void()> job);
    Timer add(std::chrono::milliseconds delay, std::chrono::milliseconds interval, std::function<void()> job);
    bool runUntil(std::chrono::milliseconds until, const std::function<void()> &afterEachJob = {});

    std::vector<std::shared_ptr<Entry>> m_entries;
    std::chrono::milliseconds m_now{0};
    quint64 m_nextOrder = 0;
    VirtualClock m_clock{*this};
};

} // namespace velto::test
