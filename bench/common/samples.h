#pragma once

#include <chrono>
#include <cstddef>
#include <vector>

namespace velto::bench {

using BenchClock = std::chrono::steady_clock;

// The milliseconds of one side's counted runs (or, from roundRatios, the ratios of two sides').
class Samples
{
public:
    void add(double milliseconds) { m_values.push_back(milliseconds); }
    void add(BenchClock::duration duration) { add(std::chrono::duration<double, std::milli>(duration).count()); }
    void add(const Samples &more) { m_values.insert(m_values.end(), more.m_values.begin(), more.m_values.end()); }

    [[nodiscard]] bool isEmpty() const { return m_values.empty(); }
    [[nodiscard]] std::size_t size() const { return m_values.size(); }
    [[nodiscard]] double at(std::size_t index) const { return m_values.at(index); }
    // The middle value; the mean of the two middle ones for an even count.
    [[nodiscard]] double median() const;
    [[nodiscard]] double min() const;
    [[nodiscard]] double max() const;

private:
    std::vector<double> m_values;
};

// Each of part's runs over whole's run of the same round: for two figures measured side by side,
// round by round, whose ratio a change of the machine's load between rounds leaves alone.
[[nodiscard]] Samples roundRatios(const Samples &part, const Samples &whole);

} // namespace velto::bench
