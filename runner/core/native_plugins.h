#pragma once

#include <array>
#include <cstdint>

namespace velto::host {

// The engine plugins the host brings along.
enum class NativePlugin : std::uint8_t { deepLinks, fileDrop, fileDialogs, clipboardImages, systemShare, urlLauncher };

// The order they are registered in, every start.
inline constexpr std::array kNativePluginOrder{NativePlugin::deepLinks,   NativePlugin::fileDrop,
                                               NativePlugin::fileDialogs, NativePlugin::clipboardImages,
                                               NativePlugin::systemShare, NativePlugin::urlLauncher};

// The engine side of registering: each platform asks its engine for the plugin's registrar under
// the plugin's own registration name and hands it to the plugin.
class PluginRegistry
{
public:
    virtual ~PluginRegistry() = default;
    virtual void registerPlugin(NativePlugin plugin) = 0;
};

// Registers every plugin, in the fixed order, once.
void registerNativePlugins(PluginRegistry &registry);

} // namespace velto::host
