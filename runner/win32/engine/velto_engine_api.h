#pragma once

// The UI engine library's C interface, as the Windows host uses it. The host links the library
// at load time; the cross-build links the stub engine of our own that implements it.

#include <windows.h>

#if defined(VELTO_ENGINE_BUILDING)
#define VELTO_ENGINE_API extern "C" __declspec(dllexport)
#else
#define VELTO_ENGINE_API extern "C" __declspec(dllimport)
#endif

struct VeltoEngine;
struct VeltoViewController;
struct VeltoView;
struct VeltoPluginRegistrar;

// What the engine is started with; every path relative or absolute as the host gives it.
struct VeltoEngineProject {
    const wchar_t *assetsPath;
    const wchar_t *icuDataPath;
    const wchar_t *appLibraryPath;
    // Null: the application's default entry point.
    const char *entrypoint;
    int entrypointArgc;
    // Null when there are no arguments.
    const char **entrypointArgv;
};

using VeltoNextFrameCallback = void (*)(void *userData);

VELTO_ENGINE_API VeltoEngine *VeltoEngineCreate(const VeltoEngineProject *project);
// Takes the engine over, also when it fails and gives none.
VELTO_ENGINE_API VeltoViewController *VeltoViewControllerCreate(int width, int height, VeltoEngine *engine);
// Releases the view and the engine with it.
VELTO_ENGINE_API void VeltoViewControllerDestroy(VeltoViewController *controller);
VELTO_ENGINE_API VeltoEngine *VeltoViewControllerGetEngine(VeltoViewController *controller);
VELTO_ENGINE_API VeltoView *VeltoViewControllerGetView(VeltoViewController *controller);
VELTO_ENGINE_API void VeltoViewControllerForceRedraw(VeltoViewController *controller);
VELTO_ENGINE_API HWND VeltoViewGetHwnd(VeltoView *view);

VELTO_ENGINE_API VeltoPluginRegistrar *VeltoEngineGetRegistrarForPlugin(VeltoEngine *engine, const char *pluginName);
// Called once, after the next frame has been drawn.
VELTO_ENGINE_API void VeltoEngineSetNextFrameCallback(VeltoEngine *engine, VeltoNextFrameCallback callback,
                                                      void *userData);
// True when the engine handled the top-level window's message; its result is then in `result`.
VELTO_ENGINE_API bool VeltoEngineProcessExternalWindowMessage(VeltoEngine *engine, HWND window, UINT message,
                                                              WPARAM wparam, LPARAM lparam, LRESULT *result);
VELTO_ENGINE_API void VeltoEngineReloadSystemFonts(VeltoEngine *engine);

// The DPI of a monitor, 96 meaning scale 1.0.
VELTO_ENGINE_API UINT VeltoDesktopGetDpiForMonitor(HMONITOR monitor);
// Points the engine's own output streams at the process's current console.
VELTO_ENGINE_API void VeltoDesktopResyncOutputStreams();
