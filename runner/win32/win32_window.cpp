/*
 * Implements a top-level window whose C++ object and HWND find each other through the window's
 * user data. Creation passes the object to the window procedure, which stores it on WM_NCCREATE
 * and from then on routes messages to the object's virtual handler. Sizing, focus and the dark
 * title bar are driven by those messages. Destruction can start from the object or from the
 * system, and both ways meet in Destroy. The window class is shared, and a count of live objects
 * decides when it is unregistered.
 */
#include "win32_window.h"

#include "resource.h"
#include "system_theme.h"
#include "velto_engine_api.h"

#include <dwmapi.h>

namespace velto {

namespace {

// mingw-w64's headers lack the attribute's name.
constexpr DWORD kDwmUseImmersiveDarkMode = 20;

constexpr wchar_t kThemeKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";

// Process-wide, touched only on the main thread.
int g_liveWindows = 0;
// Cleared when the class is unregistered, so a window created later registers it again.
bool g_classRegistered = false;

using EnableNonClientDpiScalingFunction = BOOL(WINAPI *)(HWND);

// Scales the title bar with the monitor's DPI where the system offers it.
void EnableNonClientDpiScalingIfOffered(HWND window)
{
    // Looked up at run time, so the program still starts where the function does not exist.
    HMODULE user32 = LoadLibraryA("User32.dll");
    if (user32 == nullptr)
        return;
    // Through the generic function type, which any function pointer converts to and from.
    const auto enable = reinterpret_cast<EnableNonClientDpiScalingFunction>(
        reinterpret_cast<void (*)()>(GetProcAddress(user32, "EnableNonClientDpiScaling")));
    if (enable != nullptr)
        enable(window);
    FreeLibrary(user32);
}

// Null for messages that arrive before WM_NCCREATE has stored the object.
Win32Window *ObjectOf(HWND window)
{
    return reinterpret_cast<Win32Window *>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

} // namespace

Win32Window::Win32Window()
{
    ++g_liveWindows;
}

Win32Window::~Win32Window()
{
    // Counted down first, so that Destroy sees zero for the last object and unregisters the class.
    // From a destructor, virtual calls reach this class's own versions, so a derived class must
    // release its things in its own destructor.
    --g_liveWindows;
    Destroy();
}

void Win32Window::RegisterWindowClass()
{
    WNDCLASSW windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = &Win32Window::RouteWindowMessage;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hIcon = LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(IDI_APP_ICON));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClassName;
    RegisterClassW(&windowClass);
}

bool Win32Window::Create(const std::wstring &title, host::Point origin, host::Size size)
{
    // Calling Create again replaces the existing window.
    Destroy();
    if (!g_classRegistered) {
        RegisterWindowClass();
        g_classRegistered = true;
    }
    // The monitor is picked with the unscaled origin, because the scale is not known until its DPI
    // has been read.
    const HMONITOR monitor = MonitorFromPoint(POINT{origin.x, origin.y}, MONITOR_DEFAULTTONEAREST);
    const double scale = host::scaleForDpi(VeltoDesktopGetDpiForMonitor(monitor));
    const host::Point at = host::scaled(origin, scale);
    const host::Size outer = host::scaled(size, scale);
    // The last argument reaches RouteWindowMessage in the creation data, which sets m_window
    // before this call returns.
    const HWND window = CreateWindowExW(0, kClassName, title.c_str(), WS_OVERLAPPEDWINDOW, at.x, at.y, outer.width,
                                        outer.height, nullptr, nullptr, GetModuleHandleW(nullptr), this);
    if (window == nullptr)
        return false;
    ApplySystemTheme(window);
    return OnWindowCreated();
}

void Win32Window::Destroy()
{
    // Runs before the window goes, so a derived class can release its content while the parent
    // still exists. DestroyWindow sends WM_DESTROY, whose handler calls Destroy again, so an
    // override must tolerate repeated calls, also with no window.
    OnWindowDestroyed();
    if (m_window != nullptr) {
        DestroyWindow(m_window);
        m_window = nullptr;
    }
    // Counts objects, not windows: closing a window whose object lives on keeps the class
    // registered.
    if (g_liveWindows == 0) {
        UnregisterClassW(kClassName, nullptr);
        g_classRegistered = false;
    }
}

bool Win32Window::Show()
{
    // ShowWindow reports the earlier visibility, so the first showing of a hidden window returns
    // false although it worked.
    return ShowWindow(m_window, SW_SHOWNORMAL);
}

void Win32Window::AttachContent(HWND content)
{
    // The handle is kept for later resizing and focus; the window does not take over destroying it
    // explicitly.
    m_content = content;
    SetParent(content, m_window);
    const RECT frame = ClientRect();
    MoveWindow(content, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, TRUE);
    SetFocus(m_content);
}

RECT Win32Window::ClientRect() const
{
    RECT frame{};
    GetClientRect(m_window, &frame);
    return frame;
}

bool Win32Window::OnWindowCreated()
{
    return true;
}

void Win32Window::OnWindowDestroyed() {}

LRESULT CALLBACK Win32Window::RouteWindowMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept
{
    // The first chance to link window and object. This message still goes on to DefWindowProcW,
    // which sets the title and lets creation continue.
    if (message == WM_NCCREATE) {
        const auto *creation = reinterpret_cast<const CREATESTRUCTW *>(lparam);
        auto *object = static_cast<Win32Window *>(creation->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
        EnableNonClientDpiScalingIfOffered(window);
        object->m_window = window;
    } else if (Win32Window *object = ObjectOf(window)) {
        return object->HandleMessage(window, message, wparam, lparam);
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

LRESULT Win32Window::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept
{
    switch (message) {
    case WM_DESTROY:
        // Cleared first, so that Destroy does not call DestroyWindow on a window that is already
        // being destroyed.
        m_window = nullptr;
        Destroy();
        if (m_quitWhenClosed)
            PostQuitMessage(0);
        return 0;
    case WM_DPICHANGED: {
        // The system proposes a rectangle already sized for the new DPI. Moving there triggers
        // WM_SIZE, which resizes the content.
        const auto *suggested = reinterpret_cast<const RECT *>(lparam);
        SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_SIZE:
        // Sizes can arrive during creation, before any content is attached.
        if (m_content != nullptr) {
            const RECT frame = ClientRect();
            MoveWindow(m_content, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, TRUE);
        }
        return 0;
    case WM_ACTIVATE:
        // Keyboard input should reach the content, not the frame around it, whenever activation
        // changes.
        if (m_content != nullptr)
            SetFocus(m_content);
        return 0;
    case WM_GETMINMAXINFO: {
        const UINT dpi = GetDpiForWindow(window);
        const host::Size minimum = host::scaled(host::kMinimumClientSize, host::scaleForDpi(dpi));
        RECT frame{0, 0, minimum.width, minimum.height};
        // The minimum applies to the client area, but Windows wants the outer size. If a 400x300
        // client becomes -8,-31,408,308 with its frame, the smallest window is 416x339.
        AdjustWindowRectExForDpi(&frame, static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)), FALSE,
                                 static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE)), dpi);
        auto *info = reinterpret_cast<MINMAXINFO *>(lparam);
        info->ptMinTrackSize = POINT{frame.right - frame.left, frame.bottom - frame.top};
        return 0;
    }
    case WM_DWMCOLORIZATIONCOLORCHANGED:
        ApplySystemTheme(window);
        return 0;
    default:
        return DefWindowProcW(window, message, wparam, lparam);
    }
}

std::optional<DWORD> ReadAppsUseLightTheme()
{
    DWORD value = 0;
    DWORD size = sizeof(value);
    // The type filter makes a value of another type fail like a missing one.
    if (RegGetValueW(HKEY_CURRENT_USER, kThemeKey, L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &value, &size) !=
        ERROR_SUCCESS)
        return std::nullopt;
    return value;
}

void ApplySystemTheme(HWND window)
{
    const std::optional<bool> dark = host::darkFromThemeValue(ReadAppsUseLightTheme());
    if (!dark)
        return;
    // The attribute is read as a four-byte BOOL, so a C++ bool would have the wrong size.
    const BOOL darkMode = *dark ? TRUE : FALSE;
    DwmSetWindowAttribute(window, kDwmUseImmersiveDarkMode, &darkMode, sizeof(darkMode));
}

} // namespace velto
