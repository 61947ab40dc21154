#pragma once

namespace velto {

// Names the program once for the whole process: its name (which also names its data folder),
// version and organisation domain, the desktop entry its windows belong to, and its icon.
// Needs the application object.
void setProgramIdentity();

} // namespace velto
