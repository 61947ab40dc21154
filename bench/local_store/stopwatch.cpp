/*
 * Switches recording on before the clock is read and off after it is read again, so neither switch
 * counts towards the time.
 */
#include "stopwatch.h"

#include "statement_log.h"

namespace velto::bench {

void Stopwatch::start()
{
    if (m_log != nullptr)
        m_log->setRecording(true);
    m_started = std::chrono::steady_clock::now();
}

double Stopwatch::stop()
{
    const auto elapsed = std::chrono::steady_clock::now() - m_started;
    if (m_log != nullptr)
        m_log->setRecording(false);
    return std::chrono::duration<double, std::milli>(elapsed).count();
}

} // namespace velto::bench
