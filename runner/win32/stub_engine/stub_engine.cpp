// A stand-in for the UI engine library, enough to run the Windows host: an engine that records
// what it is given, a child window as its view, a frame clock that reports the first frame, and
// switches to fail or to close the window once it is shown.
//
//   VELTO_STUB_LOG=<file>          record every step there
//   VELTO_STUB_FAIL=engine|view    give no engine, or a controller without a view
//   VELTO_STUB_CLOSE=after-frame   after the first frame, try to shrink the window, then close it

#include "stub_log.h"
#include "velto_engine_api.h"

#include <shellscalingapi.h>

#include <memory>
#include <string>
#include <vector>

// Owned by the engine through a unique_ptr, so the pointer handed to a plugin stays valid while
// later registrars are added.
struct VeltoPluginRegistrar {
    std::string name;
};

// Belongs to the caller after VeltoEngineCreate and to the view controller from
// VeltoViewControllerCreate on. The callback and its user data are stored together and handed back
// together on a frame.
struct VeltoEngine {
    VeltoNextFrameCallback nextFrame = nullptr;
    void *nextFrameData = nullptr;
    std::vector<std::unique_ptr<VeltoPluginRegistrar>> registrars;
    // Borrowed: the window is destroyed through the controller's view. The engine keeps the handle
    // so that a registrar request can tell whether the host has adopted the view yet.
    HWND view = nullptr;
};

struct VeltoView {
    HWND window = nullptr;
};

// Owns both halves. The view stays null under VELTO_STUB_FAIL=view, while the engine is still
// owned and freed with the controller.
struct VeltoViewController {
    std::unique_ptr<VeltoEngine> engine;
    std::unique_ptr<VeltoView> view;
};

namespace {

constexpr wchar_t kViewClass[] = L"VELTO_STUB_ENGINE_VIEW";
constexpr UINT_PTR kFrameTimer = 1;

std::string utf8(const wchar_t *wide)
{
    // With a length of -1 the count includes the terminating null: "abc" gives 4 bytes, so the
    // string gets 3 characters and the second call writes its null over the string's own
    // terminator. A count of 0 means failure and gives an empty text.
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    std::string text(bytes > 0 ? bytes - 1 : 0, '\0');
    if (bytes > 1)
        WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), bytes, nullptr, nullptr);
    return text;
}

// Declared early because the frame code below compares a view's root window with it.
HWND parkingWindow();

void recordClientSize(const char *what, HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    stubRecord("%s %ldx%ld", what, client.right - client.left, client.bottom - client.top);
}

// The first frame is drawn off screen, as a real engine draws into its own surface: the window
// around the view can still be hidden.
void drawFirstFrame(HWND view, VeltoEngine &engine)
{
    // The root is the parking window until the host reparents the view, and the host's top-level
    // window afterwards. That comparison is what "attached" means in the log.
    const HWND root = GetAncestor(view, GA_ROOT);
    stubRecord("first frame: attached=%d visible=%d", root != parkingWindow() ? 1 : 0, IsWindowVisible(root) ? 1 : 0);
    if (engine.nextFrame != nullptr)
        engine.nextFrame(engine.nextFrameData);
    // Visibility is recorded on both sides of the callback, so the log shows whether the host made
    // its window visible in response to the first frame.
    stubRecord("after first frame: visible=%d", IsWindowVisible(root) ? 1 : 0);
    RECT frame{};
    GetWindowRect(root, &frame);
    stubRecord("window %ld,%ld %ldx%ld", frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top);
    recordClientSize("client", root);
    recordClientSize("view", view);
    if (stubSwitch("CLOSE", "after-frame")) {
        // Asks for 100x100 outer pixels, which a host with a minimum track size refuses. The
        // client size recorded next shows what it enforced instead.
        SetWindowPos(root, nullptr, 0, 0, 100, 100, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        recordClientSize("client after shrinking", root);
        // Posted, not sent: the close is handled after this function has returned, so the engine
        // is not torn down while its frame is still being drawn.
        PostMessageW(root, WM_CLOSE, 0, 0);
    }
}

LRESULT CALLBACK viewProcedure(HWND view, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_TIMER && wparam == kFrameTimer) {
        // A Windows timer repeats until it is killed. Stopping it first makes each forced redraw
        // produce one frame, even if the callback runs messages of its own.
        KillTimer(view, kFrameTimer);
        // The user data is set right after the view window is created, and the timer is started
        // only by a forced redraw, so the engine pointer is in place by now.
        drawFirstFrame(view, *reinterpret_cast<VeltoEngine *>(GetWindowLongPtrW(view, GWLP_USERDATA)));
        return 0;
    }
    return DefWindowProcW(view, message, wparam, lparam);
}

// Where the view waits, hidden, until the host adopts it.
HWND parkingWindow()
{
    // The static initializer registers the class and creates the window once, on the first call.
    // Views use the same class, so this must run before one is created.
    static HWND parking = [] {
        WNDCLASSW viewClass{};
        viewClass.lpfnWndProc = &viewProcedure;
        viewClass.hInstance = GetModuleHandleW(nullptr);
        viewClass.lpszClassName = kViewClass;
        RegisterClassW(&viewClass);
        // A popup without WS_VISIBLE stays hidden, and so does a child inside it, whatever the
        // child's own style says.
        return CreateWindowExW(0, kViewClass, L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, GetModuleHandleW(nullptr),
                               nullptr);
    }();
    return parking;
}

} // namespace

VeltoEngine *VeltoEngineCreate(const VeltoEngineProject *project)
{
    std::string arguments;
    // Joins the arguments with a bar and none in front: "a" and "b" become "a|b", and no arguments
    // give an empty text.
    for (int at = 0; at < project->entrypointArgc; ++at)
        arguments += std::string(at == 0 ? "" : "|") + project->entrypointArgv[at];
    stubRecord("engine library=%s assets=%s entrypoint=%s argc=%d args=%s", utf8(project->appLibraryPath).c_str(),
               utf8(project->assetsPath).c_str(), project->entrypoint == nullptr ? "default" : project->entrypoint,
               project->entrypointArgc, arguments.c_str());
    // Checked after the record, so the log holds the project's values even when no engine is
    // given.
    if (stubSwitch("FAIL", "engine"))
        return nullptr;
    return new VeltoEngine;
}

VeltoViewController *VeltoViewControllerCreate(int width, int height, VeltoEngine *engine)
{
    if (engine == nullptr)
        return nullptr;
    // Ownership of the engine passes here, before the view can fail, so destroying the controller
    // frees the engine in both cases.
    auto *controller = new VeltoViewController{std::unique_ptr<VeltoEngine>(engine), nullptr};
    stubRecord("view controller %dx%d", width, height);
    if (stubSwitch("FAIL", "view"))
        return controller;
    // The parking window is an argument of this call, so its class registration has happened
    // before the view's class name is looked up. WS_VISIBLE lets the view appear together with the
    // host window that later adopts it.
    const HWND window = CreateWindowExW(0, kViewClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, width, height, parkingWindow(),
                                        nullptr, GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(engine));
    engine->view = window;
    controller->view = std::make_unique<VeltoView>(VeltoView{window});
    return controller;
}

void VeltoViewControllerDestroy(VeltoViewController *controller)
{
    if (controller == nullptr)
        return;
    // The window goes before the engine is deleted, because its user data points at the engine.
    if (controller->view)
        DestroyWindow(controller->view->window);
    stubRecord("view controller destroyed");
    delete controller;
}

VeltoEngine *VeltoViewControllerGetEngine(VeltoViewController *controller)
{
    // Still owned by the controller; the caller must not delete it.
    return controller->engine.get();
}

VeltoView *VeltoViewControllerGetView(VeltoViewController *controller)
{
    // Null when the controller was made without a view, which the host has to check before using
    // it.
    return controller->view.get();
}

void VeltoViewControllerForceRedraw(VeltoViewController *controller)
{
    stubRecord("force redraw");
    // Needs a controller with a view. The frame comes from the message loop about 16 ms later, not
    // from this call, and asking again before then restarts the same timer instead of adding a
    // second frame.
    SetTimer(controller->view->window, kFrameTimer, 16, nullptr);
}

HWND VeltoViewGetHwnd(VeltoView *view)
{
    return view->window;
}

VeltoPluginRegistrar *VeltoEngineGetRegistrarForPlugin(VeltoEngine *engine, const char *pluginName)
{
    const HWND root = GetAncestor(engine->view, GA_ROOT);
    stubRecord("registrar %s attached=%d", pluginName, root != parkingWindow() ? 1 : 0);
    // A request for the same name again adds another registrar; nothing is looked up by name.
    return engine->registrars.emplace_back(std::make_unique<VeltoPluginRegistrar>(pluginName)).get();
}

void VeltoEngineSetNextFrameCallback(VeltoEngine *engine, VeltoNextFrameCallback callback, void *userData)
{
    // Replaces an earlier callback. The user data must stay valid for as long as a frame can still
    // call it.
    engine->nextFrame = callback;
    engine->nextFrameData = userData;
}

bool VeltoEngineProcessExternalWindowMessage(VeltoEngine *, HWND, UINT, WPARAM, LPARAM, LRESULT *)
{
    // False tells the host that the message was not handled, and the result is left unwritten.
    return false;
}

void VeltoEngineReloadSystemFonts(VeltoEngine *)
{
    stubRecord("reload fonts");
}

UINT VeltoDesktopGetDpiForMonitor(HMONITOR monitor)
{
    // Both outputs are required by the system call, though only the horizontal value is used; for
    // the effective DPI the two are equal.
    UINT dpiX = 96;
    UINT dpiY = 96;
    if (FAILED(GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &dpiX, &dpiY)))
        return 96;
    return dpiX;
}

void VeltoDesktopResyncOutputStreams() {}
