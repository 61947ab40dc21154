#include "safety_providers.h"

namespace velto {

const state::Holder<QSet<QString>> blockedIdsProvider =
    state::provider<QSet<QString>>("blockedIdsProvider", [](state::Ref &) { return QSet<QString>(); });

} // namespace velto
