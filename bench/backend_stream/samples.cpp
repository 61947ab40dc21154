/*
 * Computes figures over the collected durations; each needs at least one sample.
 */
#include "samples.h"

#include <algorithm>

namespace velto::bench {

double Samples::medianMs() const
{
    QList<double> sorted = m_ms;
    std::sort(sorted.begin(), sorted.end());
    // Sorted 1, 2, 3, 4 gives middle 2 and the median (2 + 3) / 2 = 2.5.
    const qsizetype middle = sorted.size() / 2;
    return sorted.size() % 2 == 1 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

double Samples::minMs() const
{
    return *std::min_element(m_ms.begin(), m_ms.end());
}

double Samples::maxMs() const
{
    return *std::max_element(m_ms.begin(), m_ms.end());
}

} // namespace velto::bench
