#pragma once

#include "app_library.h"
#include "engine.h"
#include "first_frame_watch.h"
#include "host_startup.h"
#include "main_window.h"

#include <QApplication>

#include <chrono>

#include <memory>
#include <optional>

namespace velto {

// The start-up's platform on Linux, over Qt: the main window, the engine with the application
// library loaded from the executable's own folder, and Qt's event loop.
class LinuxPlatform : public host::HostPlatform
{
public:
    // How long a closed program waits at most for the application to finish what it holds.
    static constexpr std::chrono::milliseconds kEndLimit{5000};

    LinuxPlatform(QApplication &application, std::chrono::milliseconds firstFrameLimit);
    ~LinuxPlatform() override;

    // A Linux process keeps the terminal it was started from: there is no console to open.
    bool attachParentConsole() override { return true; }
    bool debuggerPresent() override { return false; }
    void openDebugConsole() override {}
    // Qt needs nothing of the main thread before it runs.
    void initializeMainThread() override {}
    void releaseMainThread() override {}
    host::DataFolder dataFolder() override;
    std::vector<std::string> commandLineArgsUtf8() override;
    bool createMainWindow(const host::EngineProject &project, const host::MainWindowSpec &spec) override;
    void quitWhenClosed() override;
    void runMessageLoop() override;

    [[nodiscard]] MainWindow *window() const { return m_window.get(); }
    [[nodiscard]] engine::Engine *engine() const { return m_engine.get(); }

private:
    // Ends the event loop once the application has finished, or after kEndLimit.
    void endApplication();

    QApplication &m_application;
    std::chrono::milliseconds m_firstFrameLimit;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<engine::Engine> m_engine;
    std::unique_ptr<FirstFrameWatch> m_firstFrame;
};

} // namespace velto
