#pragma once

namespace velto {

// Opens a console for a process started under a debugger without one, with the standard streams
// of the host and of the engine in it.
void OpenDebugConsole();

} // namespace velto
