/*
 * Computes two account roots: the first asks the backend setup whether it is configured, the
 * second yields no user id, so its watchers see nobody signed in.
 */
#include "account_providers.h"

#include "services/backend/supabase_setup.h"

namespace velto {

const state::Holder<bool> supabaseConfiguredProvider =
    state::provider<bool>("supabaseConfiguredProvider", [](state::Ref &) { return SupabaseSetup::isConfigured(); });

const state::Holder<std::optional<QString>> signedInUserIdProvider = state::provider<std::optional<QString>>(
    "signedInUserIdProvider", [](state::Ref &) -> std::optional<QString> { return std::nullopt; });

} // namespace velto
