/*
 * Gives registerNativePlugins a registry that merely lists what it receives, and compares that
 * list with the expected one.
 */
#include "native_plugins.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using velto::host::NativePlugin;

class RecordingRegistry : public velto::host::PluginRegistry
{
public:
    void registerPlugin(NativePlugin plugin) override { registered.push_back(plugin); }
    std::vector<NativePlugin> registered;
};

TEST(NativePlugins, RegistersAllSixOnceInTheFixedOrder)
{
    RecordingRegistry registry;
    velto::host::registerNativePlugins(registry);
    // Comparing whole lists catches a missing, repeated or swapped plugin alike. A new plugin
    // needs its entry here, at its place in the order.
    const std::vector<NativePlugin> expected{NativePlugin::deepLinks,   NativePlugin::fileDrop,
                                             NativePlugin::fileDialogs, NativePlugin::clipboardImages,
                                             NativePlugin::systemShare, NativePlugin::urlLauncher};
    EXPECT_EQ(registry.registered, expected);
}

} // namespace
