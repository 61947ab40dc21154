#pragma once

#include "services/prefs/chat_prefs.h"
#include "services/prefs/chat_style_prefs.h"
#include "state/state.h"

#include <memory>

namespace velto {

// The two chat stores: per-user choices and the look. Tests put stores of their own here.
extern const state::Provider<std::shared_ptr<ChatPrefs>> chatPrefsProvider;
extern const state::Provider<std::shared_ptr<ChatStylePrefs>> chatStylePrefsProvider;

} // namespace velto
