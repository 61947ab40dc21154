/*
 * Connects the host's list of native plugins to the engine. For a plugin value, the registry looks
 * up the name and function with libraryOf, asks the engine for the registrar of that name and
 * passes it to the function.
 */
#include "plugin_registrant.h"

#include "native_plugins.h"
#include "velto_plugins_api.h"

namespace velto {

namespace {

struct PluginLibrary {
    const char *registrationName;
    void (*registerWithRegistrar)(VeltoPluginRegistrar *registrar);
};

PluginLibrary libraryOf(host::NativePlugin plugin)
{
    using host::NativePlugin;
    switch (plugin) {
    case NativePlugin::deepLinks:
        return {kDeepLinksPluginName, &DeepLinksPluginRegisterWithRegistrar};
    case NativePlugin::fileDrop:
        return {kFileDropPluginName, &FileDropPluginRegisterWithRegistrar};
    case NativePlugin::fileDialogs:
        return {kFileDialogsPluginName, &FileDialogsPluginRegisterWithRegistrar};
    case NativePlugin::clipboardImages:
        return {kClipboardImagesPluginName, &ClipboardImagesPluginRegisterWithRegistrar};
    case NativePlugin::systemShare:
        return {kSystemSharePluginName, &SystemSharePluginRegisterWithRegistrar};
    // Leaves the switch for the return below, so the function returns a value on every path. A new
    // enumerator needs its own case, or it would end at that return as well.
    case NativePlugin::urlLauncher:
        break;
    }
    return {kUrlLauncherPluginName, &UrlLauncherPluginRegisterWithRegistrar};
}

class EngineRegistry : public host::PluginRegistry
{
public:
    explicit EngineRegistry(VeltoEngine *engine) : m_engine(engine) {}

    void registerPlugin(host::NativePlugin plugin) override
    {
        const PluginLibrary library = libraryOf(plugin);
        library.registerWithRegistrar(VeltoEngineGetRegistrarForPlugin(m_engine, library.registrationName));
    }

private:
    // Borrowed from the caller of RegisterNativePlugins; the registry is a local there and ends
    // with the call.
    VeltoEngine *m_engine;
};

} // namespace

void RegisterNativePlugins(VeltoEngine *engine)
{
    EngineRegistry registry(engine);
    host::registerNativePlugins(registry);
}

} // namespace velto
