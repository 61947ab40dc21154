/*
 * Collects durations of a monotonic clock, which changes of the system time do not disturb, and
 * summarises them in milliseconds.
 */
#pragma once

#include <QList>

#include <chrono>

namespace velto::bench {

using BenchClock = std::chrono::steady_clock;

// The durations one step took over its repetitions.
class Samples
{
public:
    void add(BenchClock::duration duration)
    {
        // Fractions are kept: 1,500 µs is stored as 1.5.
        m_ms.append(std::chrono::duration<double, std::milli>(duration).count());
    }

    [[nodiscard]] bool isEmpty() const { return m_ms.isEmpty(); }
    [[nodiscard]] qsizetype size() const { return m_ms.size(); }
    [[nodiscard]] double medianMs() const;
    [[nodiscard]] double minMs() const;
    [[nodiscard]] double maxMs() const;

private:
    QList<double> m_ms;
};

} // namespace velto::bench
