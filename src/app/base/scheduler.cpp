/*
 * Keeps each cancel function with one Timer, which runs it at most once.
 */
#include "base/scheduler.h"

#include <utility>

namespace velto {

Timer::Timer(std::function<void()> cancel) : m_cancel(std::move(cancel)) {}

Timer::Timer(Timer &&other) noexcept : m_cancel(std::exchange(other.m_cancel, {})) {}

Timer &Timer::operator=(Timer &&other) noexcept
{
    if (this != &other) {
        cancel();
        m_cancel = std::exchange(other.m_cancel, {});
    }
    return *this;
}

Timer::~Timer()
{
    cancel();
}

void Timer::cancel()
{
    // Emptied before the call, so a nested or later cancel() does nothing.
    if (auto cancel = std::exchange(m_cancel, {}))
        cancel();
}

} // namespace velto
