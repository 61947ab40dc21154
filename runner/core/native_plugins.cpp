/*
 * Passes each plugin of the fixed order to the platform's registry.
 */
#include "native_plugins.h"

namespace velto::host {

void registerNativePlugins(PluginRegistry &registry)
{
    for (const NativePlugin plugin : kNativePluginOrder)
        registry.registerPlugin(plugin);
}

} // namespace velto::host
