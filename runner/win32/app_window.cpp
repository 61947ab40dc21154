/*
 * Runs the engine inside a native window. Creating the window starts the engine, registers the
 * plugins, attaches the engine's view and arranges for a drawn frame to show the window.
 * m_controller owns the engine and its view; without a controller engine() gives null, and
 * HandleMessage then leaves messages to the base class.
 */
#include "app_window.h"

#include "plugin_registrant.h"

#include <vector>

namespace velto {

namespace {

const wchar_t *wide(const std::u16string &text)
{
    // Both character types are 16 bits wide on Windows, so only the pointer type changes. The
    // result points into the string and must not outlive it.
    return reinterpret_cast<const wchar_t *>(text.c_str());
}

} // namespace

AppWindow::AppWindow(host::EngineProject project) : m_project(std::move(project)) {}

AppWindow::~AppWindow() = default;

VeltoEngine *AppWindow::engine() const
{
    return m_controller ? VeltoViewControllerGetEngine(m_controller.get()) : nullptr;
}

bool AppWindow::OnWindowCreated()
{
    if (!Win32Window::OnWindowCreated())
        return false;
    const RECT frame = ClientRect();
    std::vector<const char *> arguments;
    // The pointers borrow from the strings in m_project, and the array holding them ends with this
    // method.
    for (const std::string &argument : m_project.entrypointArguments)
        arguments.push_back(argument.c_str());
    const VeltoEngineProject project{
        .assetsPath = wide(m_project.assetsPath),
        .icuDataPath = wide(m_project.icuDataPath),
        .appLibraryPath = wide(m_project.appLibraryPath),
        .entrypoint = m_project.entrypoint.empty() ? nullptr : m_project.entrypoint.c_str(),
        .entrypointArgc = static_cast<int>(arguments.size()),
        .entrypointArgv = arguments.empty() ? nullptr : arguments.data(),
    };
    m_controller.reset(
        VeltoViewControllerCreate(frame.right - frame.left, frame.bottom - frame.top, VeltoEngineCreate(&project)));
    if (engine() == nullptr || VeltoViewControllerGetView(m_controller.get()) == nullptr)
        return false;
    RegisterNativePlugins(engine());
    AttachContent(VeltoViewGetHwnd(VeltoViewControllerGetView(m_controller.get())));
    // A lambda without captures converts to the C callback type, so the window travels as the user
    // data.
    VeltoEngineSetNextFrameCallback(
        engine(), [](void *window) { static_cast<AppWindow *>(window)->Show(); }, this);
    // A frame may have been drawn before the callback was set; without another one the window
    // could stay hidden.
    VeltoViewControllerForceRedraw(m_controller.get());
    return true;
}

void AppWindow::OnWindowDestroyed()
{
    // The engine and its view are released before the base class handles the destruction.
    m_controller.reset();
    Win32Window::OnWindowDestroyed();
}

LRESULT AppWindow::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept
{
    if (VeltoEngine *running = engine()) {
        LRESULT result = 0;
        if (VeltoEngineProcessExternalWindowMessage(running, window, message, wparam, lparam, &result))
            return result;
        if (message == WM_FONTCHANGE)
            VeltoEngineReloadSystemFonts(running);
    }
    return Win32Window::HandleMessage(window, message, wparam, lparam);
}

} // namespace velto
