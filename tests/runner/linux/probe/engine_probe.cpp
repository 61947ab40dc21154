// A module that finds the host's plugins through the engine, the way the application library does.

#include "clipboard_images.h"
#include "deep_links.h"
#include "engine.h"
#include "file_dialogs.h"
#include "file_drop.h"
#include "system_share.h"
#include "url_launcher.h"

extern "C" Q_DECL_EXPORT int pluginsFound(velto::engine::Engine *engine)
{
    using namespace velto::engine;
    const bool found[] = {engine->plugin<DeepLinks>() != nullptr,   engine->plugin<FileDrop>() != nullptr,
                          engine->plugin<FileDialogs>() != nullptr, engine->plugin<ClipboardImages>() != nullptr,
                          engine->plugin<SystemShare>() != nullptr, engine->plugin<UrlLauncher>() != nullptr};
    int count = 0;
    for (const bool one : found)
        count += one ? 1 : 0;
    return count;
}
