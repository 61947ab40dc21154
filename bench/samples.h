#pragma once

#include <vector>

namespace velto::bench {

// The milliseconds of one side's counted runs.
class Samples
{
public:
    void add(double milliseconds) { m_values.push_back(milliseconds); }

    // The middle value; the mean of the two middle ones for an even count.
    [[nodiscard]] double median() const;
    [[nodiscard]] double min() const;
    [[nodiscard]] double max() const;

private:
    std::vector<double> m_values;
};

} // namespace velto::bench
