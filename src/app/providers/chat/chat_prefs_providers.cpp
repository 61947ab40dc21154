#include "chat_prefs_providers.h"

namespace velto {

const state::Provider<std::shared_ptr<ChatPrefs>> chatPrefsProvider = state::provider<std::shared_ptr<ChatPrefs>>(
    "chatPrefsProvider", [](state::Ref &) { return std::make_shared<SharedChatPrefs>(); });

const state::Provider<std::shared_ptr<ChatStylePrefs>> chatStylePrefsProvider =
    state::provider<std::shared_ptr<ChatStylePrefs>>(
        "chatStylePrefsProvider", [](state::Ref &) { return std::make_shared<SharedChatStylePrefs>(); });

} // namespace velto
