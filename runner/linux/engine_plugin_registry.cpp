/*
 * Maps the host's plugin values to the engine's plugin classes. Each case picks a class, and the
 * shared template asks the engine for a registrar under that class's name and hands it over.
 */
#include "engine_plugin_registry.h"

#include "clipboard_images.h"
#include "deep_links.h"
#include "engine.h"
#include "file_dialogs.h"
#include "file_drop.h"
#include "system_share.h"
#include "url_launcher.h"

namespace velto {

namespace {

// The name comes from the same constant that Engine::plugin() looks up, so a plugin published
// through this registrar is found by its type.
template <typename Plugin>
void registerWithEngine(engine::Engine &engine)
{
    Plugin::registerWith(engine.registrarFor(QString::fromLatin1(Plugin::kRegistrationName)));
}

} // namespace

void EnginePluginRegistry::registerPlugin(host::NativePlugin plugin)
{
    using host::NativePlugin;
    // There is no default case, so a compiler that checks enum switches can point out a plugin
    // value added without a case here.
    switch (plugin) {
    case NativePlugin::deepLinks:
        return registerWithEngine<engine::DeepLinks>(m_engine);
    case NativePlugin::fileDrop:
        return registerWithEngine<engine::FileDrop>(m_engine);
    case NativePlugin::fileDialogs:
        return registerWithEngine<engine::FileDialogs>(m_engine);
    case NativePlugin::clipboardImages:
        return registerWithEngine<engine::ClipboardImages>(m_engine);
    case NativePlugin::systemShare:
        return registerWithEngine<engine::SystemShare>(m_engine);
    case NativePlugin::urlLauncher:
        return registerWithEngine<engine::UrlLauncher>(m_engine);
    }
}

} // namespace velto
