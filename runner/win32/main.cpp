#include "host_startup.h"
#include "win32_platform.h"

#include <windows.h>

// None of the arguments is used: the command line is read again in full, and the window shows
// itself with the engine's first frame.
int APIENTRY wWinMain(HINSTANCE, HINSTANCE, wchar_t *, int)
{
    velto::Win32Platform platform;
    return velto::host::runHost(platform);
}
