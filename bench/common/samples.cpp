#include "samples.h"

#include <algorithm>

namespace velto::bench {

double Samples::median() const
{
    if (m_values.empty())
        return 0;
    std::vector<double> sorted = m_values;
    std::ranges::sort(sorted);
    const std::size_t middle = sorted.size() / 2;
    return sorted.size() % 2 == 1 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

double Samples::min() const
{
    return m_values.empty() ? 0 : std::ranges::min(m_values);
}

double Samples::max() const
{
    return m_values.empty() ? 0 : std::ranges::max(m_values);
}

} // namespace velto::bench
