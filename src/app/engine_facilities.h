#pragma once

#include "services/system/system_sharers.h"

namespace velto::engine {
class Engine;
} // namespace velto::engine

namespace velto {

// The host's file dialogs, system share and clipboard pictures, as the engine's plugins give them;
// a plugin the host did not register leaves that facility unavailable.
[[nodiscard]] SystemFacilities engineFacilities(engine::Engine &engine);

} // namespace velto
