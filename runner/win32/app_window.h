#pragma once

#include "engine_project.h"
#include "velto_engine_api.h"
#include "win32_window.h"

#include <memory>

namespace velto {

// The main window with the UI engine in it: the engine's view is its content, every message goes
// to the engine first, and the window shows itself with the engine's first frame.
class AppWindow : public Win32Window
{
public:
    explicit AppWindow(host::EngineProject project);
    ~AppWindow() override;

protected:
    LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept override;
    bool OnWindowCreated() override;
    void OnWindowDestroyed() override;

private:
    struct ControllerRelease {
        void operator()(VeltoViewController *controller) const { VeltoViewControllerDestroy(controller); }
    };

    [[nodiscard]] VeltoEngine *engine() const;

    host::EngineProject m_project;
    std::unique_ptr<VeltoViewController, ControllerRelease> m_controller;
};

} // namespace velto
