/*
 * Opens a console and points stdout, stderr and the engine's streams at it, or changes nothing
 * when none can be allocated.
 */
#include "debug_console.h"

#include "velto_engine_api.h"

#include <cstdio>
#include <io.h>
#include <iostream>

namespace velto {

void OpenDebugConsole()
{
    if (AllocConsole() == 0)
        return;
    FILE *stream = nullptr;
    (void)freopen_s(&stream, "CONOUT$", "w", stdout);
    // When stderr cannot be reopened, descriptor 2 is made a copy of stdout's.
    if (freopen_s(&stream, "CONOUT$", "w", stderr) != 0)
        _dup2(_fileno(stdout), 2);
    std::ios::sync_with_stdio();
    VeltoDesktopResyncOutputStreams();
}

} // namespace velto
