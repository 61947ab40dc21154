#pragma once

#include <chrono>

namespace velto::bench {

class StatementLog;

// Times the counted part of one run. With a log, it also records the statements run meanwhile.
class Stopwatch
{
public:
    explicit Stopwatch(StatementLog *log = nullptr) : m_log(log) {}

    void start();
    // Milliseconds since start().
    double stop();

private:
    StatementLog *m_log;
    std::chrono::steady_clock::time_point m_started;
};

} // namespace velto::bench
