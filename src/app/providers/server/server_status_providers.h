#pragma once

#include "data/backend/server_checker.h"
#include "data/backend/server_status.h"
#include "state/state.h"

#include <memory>

// Whether the backend can be reached, for the settings' server card.
namespace velto {

extern const state::Provider<std::shared_ptr<ServerChecker>> serverCheckerProvider;

// The latest health check.
extern const state::AsyncProvider<ServerStatus> serverStatusProvider;

// Checks the server again; the last answer stays on show meanwhile.
void recheckServer(state::Container &container);

} // namespace velto
