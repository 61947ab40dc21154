/*
 * Keeps the latest positions in a ring and fits a least-squares line through the newest unbroken
 * run of them. Scanning backwards lets the first pause or outdated sample end the run.
 */
#include "drag_velocity.h"

#include <cmath>

namespace velto {

void DragVelocity::add(double timeMs, double position)
{
    m_samples[m_next] = {timeMs, position};
    m_next = (m_next + 1) % kSize;
    if (m_count < kSize)
        ++m_count;
}

double DragVelocity::perSecond() const
{
    // From the newest sample back, while they are recent and follow each other closely.
    const auto at = [this](std::size_t back) { return m_samples[(m_next + kSize - 1 - back) % kSize]; };
    if (m_count == 0)
        return 0;
    const Sample newest = at(0);
    double sumT = 0;
    double sumP = 0;
    double sumTT = 0;
    double sumTP = 0;
    std::size_t used = 0;
    for (std::size_t back = 0; back < m_count; ++back) {
        const Sample sample = at(back);
        if (newest.time - sample.time > horizonMs)
            break;
        if (back > 0 && at(back - 1).time - sample.time > restMs)
            break;
        const double t = sample.time - newest.time;
        sumT += t;
        sumP += sample.position;
        sumTT += t * t;
        sumTP += t * sample.position;
        ++used;
    }
    const double n = static_cast<double>(used);
    const double spread = n * sumTT - sumT * sumT;
    // After a rest of 50 ms only the release sample is left; samples with equal times would divide
    // by zero.
    if (used < 2 || std::abs(spread) < 1e-9)
        return 0;
    // Positions 0, 5, 10 at 0, 10, 20 ms give 300 / 600 = 0.5 per ms, so 500 per second.
    return (n * sumTP - sumT * sumP) / spread * 1000.0;
}

} // namespace velto
