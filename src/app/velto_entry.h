#pragma once

// The one symbol the host resolves in the application library.

#if defined(VELTO_APP_BUILDING)
#define VELTO_APP_EXPORT __attribute__((visibility("default")))
#else
#define VELTO_APP_EXPORT
#endif

namespace velto {
namespace engine {
class Engine;
}
inline constexpr char kEntrySymbol[] = "veltoAppMain";
using AppEntry = int (*)(engine::Engine *engine);
} // namespace velto

// Starts the application in the engine's view; it runs on the host's event loop and calls
// `Engine::viewReady` once its first view is in place. A non-zero result ends the host.
extern "C" VELTO_APP_EXPORT int veltoAppMain(velto::engine::Engine *engine);
