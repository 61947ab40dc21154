#pragma once

#include "velto_engine_api.h"

namespace velto {

// Registers the six native plugins with the engine, in the fixed order, once per view controller.
void RegisterNativePlugins(VeltoEngine *engine);

} // namespace velto
