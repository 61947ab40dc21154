/*
 * Lends out a busy mark to one holder at a time: hold gives nothing while the mark is set, and the
 * function handed to the Hold clears it.
 */
#include "busy_flag.h"

namespace velto {

namespace {

void setTo(bool set, bool &flag, const std::function<void(bool)> &changed)
{
    // Stored before the call, so that a listener reading the flag finds the new value.
    flag = set;
    if (changed)
        changed(set);
}

} // namespace

BusyFlag::BusyFlag(std::function<void(bool)> changed)
    : m_state(std::make_shared<State>(State{.set = false, .changed = std::move(changed)}))
{
}

std::optional<BusyFlag::Hold> BusyFlag::hold()
{
    if (m_state->set)
        return std::nullopt;
    setTo(true, m_state->set, m_state->changed);
    State *state = m_state.get();
    return Hold(m_state, [state] { setTo(false, state->set, state->changed); });
}

void BusyFlag::keepSet(Hold hold)
{
    hold.keep();
}

} // namespace velto
