#pragma once

// The one symbol the host resolves in the application library.

class QWidget;

#if defined(VELTO_APP_BUILDING)
#define VELTO_APP_EXPORT __attribute__((visibility("default")))
#else
#define VELTO_APP_EXPORT
#endif

namespace velto {
inline constexpr char kEntrySymbol[] = "veltoAppMain";
using AppEntry = int (*)(QWidget *mainWindow);
} // namespace velto

// Prepares the application inside the host's main window; a non-zero result ends the host.
extern "C" VELTO_APP_EXPORT int veltoAppMain(QWidget *mainWindow);
