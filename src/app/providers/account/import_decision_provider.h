#pragma once

#include "services/prefs/import_decision_prefs.h"
#include "state/state.h"

#include <memory>

namespace velto {

// Where the local-import question is kept as settled, per user on this device.
extern const state::Provider<std::shared_ptr<ImportDecisionPrefs>> importDecisionPrefsProvider;

} // namespace velto
