#pragma once

#include "window_metrics.h"

#include <windows.h>

#include <optional>
#include <string>

namespace velto {

// A top-level window scaled to the DPI of its monitor, with a minimum client size, the system's
// dark or light title bar and one child window filling its client area. Created hidden.
class Win32Window
{
public:
    static constexpr wchar_t kClassName[] = L"APP_RUNNER_WIN32_WINDOW";

    Win32Window();
    virtual ~Win32Window();
    Win32Window(const Win32Window &) = delete;
    Win32Window &operator=(const Win32Window &) = delete;

    // `origin` and `size` in logical pixels; `size` is the whole window, frame included. True when
    // the window exists and OnWindowCreated agreed.
    [[nodiscard]] bool Create(const std::wstring &title, host::Point origin, host::Size size);
    void Destroy();
    bool Show();
    void AttachContent(HWND content);
    // Ends the message loop when the window is destroyed.
    void QuitWhenClosed(bool quitWhenClosed) { m_quitWhenClosed = quitWhenClosed; }
    [[nodiscard]] RECT ClientRect() const;
    [[nodiscard]] HWND Handle() const { return m_window; }

protected:
    virtual LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept;
    virtual bool OnWindowCreated();
    virtual void OnWindowDestroyed();

private:
    static LRESULT CALLBACK RouteWindowMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept;
    static void RegisterWindowClass();

    bool m_quitWhenClosed = false;
    HWND m_window = nullptr;
    HWND m_content = nullptr;
};

// The user's "AppsUseLightTheme" setting; none when it cannot be read as a REG_DWORD.
[[nodiscard]] std::optional<DWORD> ReadAppsUseLightTheme();
// Gives the title bar the dark look when the user's apps are dark, and the light look explicitly
// otherwise; leaves it as it is when the setting cannot be read.
void ApplySystemTheme(HWND window);

} // namespace velto
