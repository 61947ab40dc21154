#pragma once

#include "app_window.h"
#include "host_startup.h"

#include <memory>

namespace velto {

// The start-up's platform on Windows: the console, COM, the main window with the engine in it and
// the thread's message loop. The window lives as long as this object, past the release of COM.
class Win32Platform : public host::HostPlatform
{
public:
    bool attachParentConsole() override;
    bool debuggerPresent() override;
    void openDebugConsole() override;
    void initializeMainThread() override;
    void releaseMainThread() override;
    host::DataFolder dataFolder() override;
    std::vector<std::string> commandLineArgsUtf8() override;
    bool createMainWindow(const host::EngineProject &project, const host::MainWindowSpec &spec) override;
    void quitWhenClosed() override;
    void runMessageLoop() override;

private:
    std::unique_ptr<AppWindow> m_window;
};

} // namespace velto
