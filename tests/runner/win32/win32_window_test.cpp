// The main window's base class on a real (or Wine's) window system.

#include "win32_window.h"

#include <gtest/gtest.h>

namespace {

using velto::Win32Window;

// Asks Windows itself whether the class is registered for this module, so the test need not rely
// on what the window objects report.
bool classRegistered()
{
    WNDCLASSW found{};
    return GetClassInfoW(GetModuleHandleW(nullptr), Win32Window::kClassName, &found) != 0;
}

class Win32WindowTest : public testing::Test
{
protected:
    static bool create(Win32Window &window)
    {
        return window.Create(L"벨토", velto::host::kMainWindow.origin, velto::host::kMainWindow.size);
    }

    // The whole window, frame included, in physical pixels.
    static void expectFrame(const Win32Window &window, RECT expected)
    {
        RECT frame{};
        GetWindowRect(window.Handle(), &frame);
        EXPECT_EQ(frame.left, expected.left);
        EXPECT_EQ(frame.top, expected.top);
        EXPECT_EQ(frame.right, expected.right);
        EXPECT_EQ(frame.bottom, expected.bottom);
    }
};

TEST_F(Win32WindowTest, IsCreatedHiddenAtItsOriginWithItsWholeSizeAt96Dpi)
{
    Win32Window window;
    ASSERT_TRUE(create(window));
    // 96 DPI is a scale of 100 percent; on a scaled display the test ends here instead of
    // reporting wrong edges.
    ASSERT_EQ(GetDpiForWindow(window.Handle()), 96u) << "these figures hold at 96 DPI";
    EXPECT_FALSE(IsWindowVisible(window.Handle()));
    expectFrame(window, RECT{10, 10, 10 + 1280, 10 + 720});
    wchar_t title[16]{};
    GetWindowTextW(window.Handle(), title, 16);
    EXPECT_STREQ(title, L"벨토");
}

TEST_F(Win32WindowTest, KeepsItsClientAreaAtLeastTheMinimum)
{
    Win32Window window;
    ASSERT_TRUE(create(window));
    // 50 by 50 is asked for the whole window, frame included, while the minimum is measured on the
    // client area. The window therefore has to enlarge the request by more than the minimum alone,
    // to make room for its frame.
    SetWindowPos(window.Handle(), nullptr, 0, 0, 50, 50, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const RECT client = window.ClientRect();
    EXPECT_EQ(client.right - client.left, 360);
    EXPECT_EQ(client.bottom - client.top, 600);
}

TEST_F(Win32WindowTest, MovesToTheRectangleSuggestedForANewDpi)
{
    Win32Window window;
    ASSERT_TRUE(create(window));
    // The size is 1280 by 720 taken from 96 to 144 DPI, one and a half times as large.
    // SendMessageW returns only after the window has handled the message, so the rectangle may be
    // a local variable and the frame can be read at once.
    RECT suggested{30, 40, 30 + 1920, 40 + 1080};
    SendMessageW(window.Handle(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
    expectFrame(window, suggested);
}

TEST_F(Win32WindowTest, ItsContentFillsTheClientAreaAndFollowsIt)
{
    Win32Window window;
    ASSERT_TRUE(create(window));
    // The content starts at 1 by 1 pixel, so the first check passes only if attaching it resizes
    // it; the second check then needs it to follow the window's new size.
    const HWND content = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 1, 1, window.Handle(), nullptr,
                                         GetModuleHandleW(nullptr), nullptr);
    window.AttachContent(content);
    const auto expectFilled = [&] {
        // A client rectangle starts at 0, 0, so its right and bottom are already the width and
        // height.
        RECT inner{};
        GetClientRect(content, &inner);
        const RECT outer = window.ClientRect();
        EXPECT_EQ(inner.right, outer.right - outer.left);
        EXPECT_EQ(inner.bottom, outer.bottom - outer.top);
    };
    expectFilled();
    SetWindowPos(window.Handle(), nullptr, 0, 0, 900, 800, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    expectFilled();
}

TEST_F(Win32WindowTest, EndsTheMessageLoopWithZeroWhenClosedIfAsked)
{
    // The quit message belongs to the thread's queue, not to a window. The round that expects none
    // runs first, and PM_REMOVE takes the message of the second round away, so that it does not
    // reach a later test.
    for (const bool quit : {false, true}) {
        Win32Window window;
        ASSERT_TRUE(create(window));
        window.QuitWhenClosed(quit);
        DestroyWindow(window.Handle());
        EXPECT_EQ(window.Handle(), nullptr);
        MSG message{};
        const bool quitPosted = PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != 0;
        EXPECT_EQ(quitPosted, quit);
        if (quitPosted) {
            EXPECT_EQ(message.wParam, 0u);
        }
    }
}

// The class stays while any window object lives, also across a second Create, and goes with the last.
TEST_F(Win32WindowTest, UnregistersItsClassOnlyWithTheLastWindowObject)
{
    auto first = std::make_unique<Win32Window>();
    auto second = std::make_unique<Win32Window>();
    ASSERT_TRUE(create(*first));
    ASSERT_TRUE(create(*second));
    // Kept before the second Create, because Handle() no longer gives the replaced window
    // afterwards.
    const HWND replaced = second->Handle();
    ASSERT_TRUE(create(*second));
    EXPECT_FALSE(IsWindow(replaced));
    // Here the second object alone has to keep the class registered, although it has created two
    // windows.
    first.reset();
    EXPECT_TRUE(classRegistered());
    second.reset();
    EXPECT_FALSE(classRegistered());
}

// Writes the theme setting for one test and takes it away again.
class ThemeSetting
{
public:
    static constexpr wchar_t kKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";

    // Clearing at the start as well lets the first read find no value, whatever was set before.
    ThemeSetting() { clear(); }
    ~ThemeSetting() { clear(); }

    static void writeDword(DWORD value)
    {
        RegSetKeyValueW(HKEY_CURRENT_USER, kKey, L"AppsUseLightTheme", REG_DWORD, &value, sizeof(value));
    }
    static void writeText(const wchar_t *text)
    {
        // The registry counts bytes and wants the terminating zero included: "0" is two units of
        // two bytes, so 4.
        RegSetKeyValueW(HKEY_CURRENT_USER, kKey, L"AppsUseLightTheme", REG_SZ, text,
                        static_cast<DWORD>((wcslen(text) + 1) * sizeof(wchar_t)));
    }

private:
    static void clear() { RegDeleteKeyValueW(HKEY_CURRENT_USER, kKey, L"AppsUseLightTheme"); }
};

TEST(SystemTheme, ReadsTheAppsThemeOnlyAsADword)
{
    // The object is named so that it lives to the end of the test; its destructor then removes the
    // last value, also after a failed expectation.
    const ThemeSetting setting;
    EXPECT_EQ(velto::ReadAppsUseLightTheme(), std::nullopt);
    ThemeSetting::writeDword(0);
    EXPECT_EQ(velto::ReadAppsUseLightTheme(), 0u);
    ThemeSetting::writeDword(1);
    EXPECT_EQ(velto::ReadAppsUseLightTheme(), 1u);
    // The text looks like the number 0 but has the type REG_SZ, so it has to read like a missing
    // value and not as 0.
    ThemeSetting::writeText(L"0");
    EXPECT_EQ(velto::ReadAppsUseLightTheme(), std::nullopt);
}

} // namespace
