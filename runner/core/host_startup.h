#pragma once

#include "engine_project.h"
#include "window_metrics.h"

#include <string>
#include <vector>

namespace velto::host {

inline constexpr int kExitClosed = 0;
inline constexpr int kExitNoWindow = 1;

// What the start-up needs of the operating system and the engine; one implementation per platform.
class HostPlatform
{
public:
    virtual ~HostPlatform() = default;

    // True when the process now writes to its parent's console.
    [[nodiscard]] virtual bool attachParentConsole() = 0;
    [[nodiscard]] virtual bool debuggerPresent() = 0;
    virtual void openDebugConsole() = 0;
    // Readies the main thread for the engine, the application and the plugins that run on it.
    virtual void initializeMainThread() = 0;
    virtual void releaseMainThread() = 0;
    // Where the engine's files lie: resolved against the executable's own folder, never the
    // working folder, so that a planted library there is never loaded.
    [[nodiscard]] virtual DataFolder dataFolder() = 0;
    [[nodiscard]] virtual std::vector<std::string> commandLineArgsUtf8() = 0;
    // Creates the hidden main window with the engine's view in it; false when either is missing.
    [[nodiscard]] virtual bool createMainWindow(const EngineProject &project, const MainWindowSpec &window) = 0;
    virtual void quitWhenClosed() = 0;
    // Returns once the main window has been closed.
    virtual void runMessageLoop() = 0;
};

// The host's start, run and end on `platform`: kExitClosed once the window has been closed,
// kExitNoWindow when it could not be created. The platform keeps the window until it is destroyed.
[[nodiscard]] int runHost(HostPlatform &platform);

} // namespace velto::host
