#include "chat_state_providers.h"

namespace velto {

const state::Holder<int> unreadTotalProvider =
    state::provider<int>("unreadTotalProvider", [](state::Ref &) { return 0; });

} // namespace velto
