/*
 * Runs jobs in order of their due time on a clock that moves only when it is told to. Jobs to run
 * once, repeatedly or at once all become entries in one list. Advancing the clock and running what
 * is due both go through runUntil, which takes the earliest entry, sets the clock to its moment
 * and calls it. Cancelling only marks an entry; runUntil removes it later.
 */
#include "support/virtual_scheduler.h"

#include <algorithm>
#include <utility>

namespace velto::test {

Timer VirtualScheduler::once(std::chrono::milliseconds delay, std::function<void()> job)
{
    return add(delay, std::chrono::milliseconds{0}, std::move(job));
}

Timer VirtualScheduler::every(std::chrono::milliseconds interval, std::function<void()> job)
{
    // An interval of zero marks a job that runs once, so it cannot stand for a repeating one.
    Q_ASSERT(interval.count() > 0);
    return add(interval, interval, std::move(job));
}

void VirtualScheduler::post(std::function<void()> job)
{
    enqueue(std::chrono::milliseconds{0}, std::chrono::milliseconds{0}, std::move(job));
}

std::shared_ptr<VirtualScheduler::Entry> VirtualScheduler::enqueue(std::chrono::milliseconds delay,
                                                                   std::chrono::milliseconds interval,
                                                                   std::function<void()> job)
{
    auto entry = std::make_shared<Entry>(Entry{m_now + delay, m_nextOrder++, interval, std::move(job)});
    m_entries.push_back(entry);
    return entry;
}

Timer VirtualScheduler::add(std::chrono::milliseconds delay, std::chrono::milliseconds interval,
                            std::function<void()> job)
{
    const std::shared_ptr<Entry> entry = enqueue(delay, interval, std::move(job));
    // The weak reference makes cancelling harmless once the entry has run and gone.
    return Timer([weak = std::weak_ptr<Entry>(entry)] {
        if (const auto alive = weak.lock())
            alive->cancelled = true;
    });
}

void VirtualScheduler::advance(std::chrono::milliseconds span, const std::function<void()> &afterEachJob)
{
    const auto until = m_now + span;
    runUntil(until, afterEachJob);
    // The last job may have been due earlier: with one job at 30 ms, advancing by 100 from 0 must
    // still end at 100.
    m_now = until;
}

bool VirtualScheduler::runDue()
{
    return runUntil(m_now);
}

std::optional<std::chrono::milliseconds> VirtualScheduler::nextDue() const
{
    std::optional<std::chrono::milliseconds> next;
    for (const auto &entry : m_entries) {
        if (!entry->cancelled && (!next || entry->due < *next))
            next = entry->due;
    }
    return next;
}

bool VirtualScheduler::runUntil(std::chrono::milliseconds until, const std::function<void()> &afterEachJob)
{
    bool ran = false;
    for (;;) {
        // Done before every pick, so a job can cancel another that is due at the same moment.
        std::erase_if(m_entries, [](const auto &entry) { return entry->cancelled; });
        const auto next = std::ranges::min_element(m_entries, [](const auto &a, const auto &b) {
            return a->due != b->due ? a->due < b->due : a->order < b->order;
        });
        if (next == m_entries.end() || (*next)->due > until)
            return ran;
        // The job may schedule others and so reallocate the list; this reference keeps its entry
        // alive until it returns.
        const std::shared_ptr<Entry> entry = *next;
        m_now = entry->due;
        if (entry->interval.count() > 0) {
            // Counted from the due time, before the job runs: every 10 ms, advanced by 25, runs at
            // 10 and 20 and waits for 30. The new order number puts it behind jobs already waiting
            // for that moment.
            entry->due += entry->interval;
            entry->order = m_nextOrder++;
        } else {
            m_entries.erase(next);
        }
        ran = true;
        entry->job();
        if (afterEachJob)
            afterEachJob();
    }
}

QDateTime VirtualScheduler::VirtualClock::now() const
{
    static const QDateTime start(QDate(2026, 3, 5), QTime(9, 0), Qt::UTC);
    return start.addMSecs(m_scheduler.now().count());
}

} // namespace velto::test
