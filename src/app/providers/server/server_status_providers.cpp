/*
 * Runs the server's health check as an asynchronous provider over a checker that has its own
 * provider, and repeats the check when the status is invalidated.
 */
#include "server_status_providers.h"

#include "data/backend/supabase_server_checker.h"

namespace velto {

namespace {

// Keeps the checker for as long as its check runs.
[[nodiscard]] QCoro::Task<ServerStatus> checkWith(std::shared_ptr<ServerChecker> checker)
{
    co_return co_await checker->check();
}

} // namespace

const state::Provider<std::shared_ptr<ServerChecker>> serverCheckerProvider =
    state::provider<std::shared_ptr<ServerChecker>>(
        "serverCheckerProvider", [](state::Ref &) { return std::make_shared<SupabaseServerChecker>(); });

const state::AsyncProvider<ServerStatus> serverStatusProvider = state::asyncProvider<ServerStatus>(
    "serverStatusProvider", [](state::Ref &ref) { return checkWith(ref.watch(serverCheckerProvider)); });

void recheckServer(state::Container &container)
{
    // Only the status is invalidated; the checker's provider is left alone, so the new check uses
    // the same checker.
    container.invalidate(serverStatusProvider);
}

} // namespace velto
