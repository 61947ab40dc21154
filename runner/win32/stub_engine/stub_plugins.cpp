// Stand-ins for the six native plugin libraries: each notes its registration.

#include "stub_log.h"
#include "velto_plugins_api.h"

// Left incomplete, since the pointer is only compared with null here and the registrar's contents
// are not needed.
struct VeltoPluginRegistrar;

namespace {

void noteRegistration(const char *plugin, VeltoPluginRegistrar *registrar)
{
    // A plugin named "x" gives "plugin x registered", and with a null registrar "plugin x
    // registered without a registrar".
    stubRecord("plugin %s registered%s", plugin, registrar == nullptr ? " without a registrar" : "");
}

} // namespace

void DeepLinksPluginRegisterWithRegistrar(VeltoPluginRegistrar *registrar)
{
    // The name comes from the API header's constant, so the log follows a change made there.
    noteRegistration(kDeepLinksPluginName, registrar);
}

void FileDropPluginRegisterWithRegistrar(VeltoPluginRegistrar *registrar)
{
    noteRegistration(kFileDropPluginName, registrar);
}

void FileDialogsPluginRegisterWithRegistrar(VeltoPluginRegistrar *registrar)
{
    noteRegistration(kFileDialogsPluginName, registrar);
}

void ClipboardImagesPluginRegisterWithRegistrar(VeltoPluginRegistrar *registrar)
{
    noteRegistration(kClipboardImagesPluginName, registrar);
}

void SystemSharePluginRegisterWithRegistrar(VeltoPluginRegistrar *registrar)
{
    noteRegistration(kSystemSharePluginName, registrar);
}

void UrlLauncherPluginRegisterWithRegistrar(VeltoPluginRegistrar *registrar)
{
    noteRegistration(kUrlLauncherPluginName, registrar);
}
