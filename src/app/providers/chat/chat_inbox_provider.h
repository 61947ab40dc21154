#pragma once

#include "state/state.h"

#include <variant>

namespace velto {

// Keeps the room list fresh while something watches it (the home shell does): every burst of
// inbox signals fetches the list once, 250 ms after its last signal, and every 30 s it is
// fetched anyway. Without a chat service it does nothing; a new service or the end of the graph
// stops the timers and the inbox. It has no value.
extern const state::Provider<std::monostate> chatInboxProvider;

} // namespace velto
