/*
 * Carries out the host start-up's steps with Win32 calls. Creating the main window comes before
 * asking it to quit on close, and that request before the message loop, which otherwise has
 * nothing to end it when the window goes.
 */
#include "win32_platform.h"

#include "command_line.h"
#include "debug_console.h"

#include <objbase.h>

namespace velto {

namespace {

// The folder of the running executable, however long its path.
std::wstring executableFolder()
{
    std::wstring path(MAX_PATH, L'\0');
    while (true) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        // A truncated path returns the full buffer size, so a length below it means the path
        // fitted. Otherwise the buffer doubles, 260 to 520 characters and so on.
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    // Drops the last backslash too: "C:\app\run.exe" gives "C:\app".
    return path.substr(0, path.find_last_of(L'\\'));
}

} // namespace

bool Win32Platform::attachParentConsole()
{
    return AttachConsole(ATTACH_PARENT_PROCESS) != 0;
}

bool Win32Platform::debuggerPresent()
{
    return IsDebuggerPresent() != 0;
}

void Win32Platform::openDebugConsole()
{
    OpenDebugConsole();
}

void Win32Platform::initializeMainThread()
{
    (void)CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
}

void Win32Platform::releaseMainThread()
{
    CoUninitialize();
}

host::DataFolder Win32Platform::dataFolder()
{
    const std::wstring folder =
        executableFolder() + L'\\' + std::wstring(host::kDataFolderName.begin(), host::kDataFolderName.end());
    // wchar_t is 16 bits wide on Windows, so copying unit by unit keeps the UTF-16 text intact.
    return {.path = std::u16string(folder.begin(), folder.end()), .separator = u'\\'};
}

std::vector<std::string> Win32Platform::commandLineArgsUtf8()
{
    return CommandLineArgsUtf8();
}

bool Win32Platform::createMainWindow(const host::EngineProject &project, const host::MainWindowSpec &spec)
{
    m_window = std::make_unique<AppWindow>(project);
    return m_window->Create(std::wstring(spec.title.begin(), spec.title.end()), spec.origin, spec.size);
}

void Win32Platform::quitWhenClosed()
{
    // Valid only after createMainWindow, which makes the window object.
    m_window->QuitWhenClosed(true);
}

void Win32Platform::runMessageLoop()
{
    MSG message;
    // WM_QUIT returns 0 and an error returns -1; both end the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

} // namespace velto
