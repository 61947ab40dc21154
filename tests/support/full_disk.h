#pragma once

#include <sys/resource.h>

#include <csignal>

namespace velto::test {

// No file of the process may grow past a few bytes while it lives, as if the disk were full.
// Whatever the process writes to a file meanwhile (its own log too) is cut short, so keep it brief.
class FullDisk
{
public:
    FullDisk() : m_signal(std::signal(SIGXFSZ, SIG_IGN))
    {
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        const rlimit tiny{.rlim_cur = 8, .rlim_max = m_previous.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_signal);
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

private:
    rlimit m_previous{};
    void (*m_signal)(int);
};

} // namespace velto::test
