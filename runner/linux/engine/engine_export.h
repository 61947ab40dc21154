#pragma once

#include <QtGlobal>

// The engine library is shared by the host and the application library: one copy of the engine's
// types and of its plugins in the process, so that the application finds what the host registered.
#if defined(VELTO_ENGINE_BUILDING)
#define VELTO_ENGINE_EXPORT Q_DECL_EXPORT
#else
#define VELTO_ENGINE_EXPORT Q_DECL_IMPORT
#endif
