/*
 * Summarises run times and pairs two sets by position; an empty set gives 0 for each figure.
 */
#include "samples.h"

#include <algorithm>
#include <stdexcept>

namespace velto::bench {

double Samples::median() const
{
    if (m_values.empty())
        return 0;
    // Sorts a copy, as roundRatios pairs values by the order they were added.
    std::vector<double> sorted = m_values;
    std::ranges::sort(sorted);
    // For 1, 2, 3, 4 middle is 2, so the result is (2 + 3) / 2 = 2.5.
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

Samples roundRatios(const Samples &part, const Samples &whole)
{
    if (part.size() != whole.size())
        throw std::logic_error("round ratios of samples from different rounds");
    Samples ratios;
    for (std::size_t round = 0; round < part.size(); ++round)
        ratios.add(part.at(round) / whole.at(round));
    return ratios;
}

} // namespace velto::bench
