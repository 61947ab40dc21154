#include "concurrency_gate.h"

#include <utility>

namespace velto {

ConcurrencyGate::ConcurrencyGate(int limit)
{
    m_state->free = limit;
}

ConcurrencyGate::Pass &ConcurrencyGate::Pass::operator=(Pass &&other) noexcept
{
    if (this != &other) {
        release();
        m_state = std::move(other.m_state);
    }
    return *this;
}

ConcurrencyGate::Pass::~Pass()
{
    release();
}

void ConcurrencyGate::Pass::release()
{
    const std::shared_ptr<State> state = std::exchange(m_state, nullptr);
    if (!state)
        return;
    if (state->waiting.empty()) {
        ++state->free;
        return;
    }
    // The place goes to the next task without ever being free, so a newcomer cannot take it.
    const std::coroutine_handle<> next = state->waiting.front();
    state->waiting.pop_front();
    next.resume();
}

} // namespace velto
