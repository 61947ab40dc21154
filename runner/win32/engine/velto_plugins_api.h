/*
 * Pairs each plugin's registrar name with the C function that registers it. Both sides of the
 * library boundary can use these declarations: VELTO_PLUGINS_BUILDING turns them from imports into
 * exports.
 */
#pragma once

// The registration entry points of the six native plugin libraries and the names their registrars
// are kept under.

#include "velto_engine_api.h"

#if defined(VELTO_PLUGINS_BUILDING)
#define VELTO_PLUGIN_API extern "C" __declspec(dllexport)
#else
#define VELTO_PLUGIN_API extern "C" __declspec(dllimport)
#endif

inline constexpr char kDeepLinksPluginName[] = "DeepLinksPlugin";
inline constexpr char kFileDropPluginName[] = "FileDropPlugin";
inline constexpr char kFileDialogsPluginName[] = "FileDialogsPlugin";
inline constexpr char kClipboardImagesPluginName[] = "ClipboardImagesPlugin";
inline constexpr char kSystemSharePluginName[] = "SystemSharePlugin";
inline constexpr char kUrlLauncherPluginName[] = "UrlLauncherPlugin";

// C linkage leaves parameter types out of the symbol names, so the linker does not notice when a
// library and the host disagree on a signature; both must be built from matching declarations.
VELTO_PLUGIN_API void DeepLinksPluginRegisterWithRegistrar(VeltoPluginRegistrar *registrar);
VELTO_PLUGIN_API void FileDropPluginRegisterWithRegistrar(VeltoPluginRegistrar *registrar);
VELTO_PLUGIN_API void FileDialogsPluginRegisterWithRegistrar(VeltoPluginRegistrar *registrar);
VELTO_PLUGIN_API void ClipboardImagesPluginRegisterWithRegistrar(VeltoPluginRegistrar *registrar);
VELTO_PLUGIN_API void SystemSharePluginRegisterWithRegistrar(VeltoPluginRegistrar *registrar);
VELTO_PLUGIN_API void UrlLauncherPluginRegisterWithRegistrar(VeltoPluginRegistrar *registrar);
