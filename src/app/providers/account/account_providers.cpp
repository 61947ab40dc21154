#include "account_providers.h"

#include "base/scheduler_wait.h"
#include "data/backend/supabase_setup.h"
#include "data/remote/supabase_table.h"
#include "services/account/supabase_auth_service.h"
#include "services/auth_failure.h"
#include "state/retry_policy.h"

#include <exception>

namespace velto {

namespace {

using UserValue = state::AsyncValue<std::optional<AppUser>>;

// The service of the signed-in user's account: none while nobody is signed in. Watching the id
// rather than the user keeps a renewed session of the same user from asking again.
[[nodiscard]] std::shared_ptr<AuthService> signedInService(state::Ref &ref)
{
    const std::optional<QString> userId = ref.watch(signedInUserIdProvider);
    std::shared_ptr<AuthService> service = ref.watch(authServiceProvider);
    return userId ? service : nullptr;
}

// The service is held until its answer is in.
[[nodiscard]] QCoro::Task<std::optional<Profile>> profileFrom(std::shared_ptr<AuthService> service)
{
    if (!service)
        co_return std::nullopt;
    co_return co_await service->fetchProfile();
}

// Asks until the server answers, again after each failure, 200 ms later and doubling up to 6.4 s,
// for as long as the question stands: the provider stays loading meanwhile, and the gate lets nobody
// in without the answer, since a deletion may be pending and the account about to go. A server
// out of reach is thus waited for, and the answer taken as soon as it is back.
[[nodiscard]] QCoro::Task<std::optional<QDateTime>> deletionRequestFrom(std::shared_ptr<AuthService> service,
                                                                        std::shared_ptr<state::Ref> run)
{
    if (!service)
        co_return std::nullopt;
    for (int retries = 0;; ++retries) {
        std::exception_ptr failure;
        try {
            co_return co_await service->deletionRequestedAt();
        } catch (const AuthFailure &) {
            failure = std::current_exception();
        }
        if (!run->isCurrent())
            std::rethrow_exception(failure);
        co_await waitOn(run->scheduler(), state::backOffDelay(retries));
        if (!run->isCurrent())
            std::rethrow_exception(failure);
    }
}

} // namespace

const state::Provider<backend::SupabaseClient *> backendClientProvider = state::provider<backend::SupabaseClient *>(
    "backendClientProvider", [](state::Ref &) -> backend::SupabaseClient * { return nullptr; });

const state::Provider<bool> supabaseConfiguredProvider =
    state::provider<bool>("supabaseConfiguredProvider", [](state::Ref &) { return SupabaseSetup::isConfigured(); });

const state::Provider<std::shared_ptr<AuthService>> authServiceProvider = state::provider<std::shared_ptr<AuthService>>(
    "authServiceProvider", [](state::Ref &ref) -> std::shared_ptr<AuthService> {
        backend::SupabaseClient *client = ref.watch(backendClientProvider);
        if (client == nullptr)
            return nullptr;
        return std::make_shared<SupabaseAuthService>(*client);
    });

const state::AsyncProvider<std::optional<AppUser>> authUserProvider =
    state::streamProvider<std::optional<AppUser>>("authUserProvider", [](state::Ref &ref) {
        const std::shared_ptr<AuthService> service = ref.watch(authServiceProvider);
        return service ? service->userChanges() : ValueStream<std::optional<AppUser>>::just(std::nullopt);
    });

const state::Provider<std::optional<RemoteTableFactory>> remoteTableFactoryProvider =
    state::provider<std::optional<RemoteTableFactory>>(
        "remoteTableFactoryProvider", [](state::Ref &ref) -> std::optional<RemoteTableFactory> {
            backend::SupabaseClient *client = ref.watch(backendClientProvider);
            if (client == nullptr)
                return std::nullopt;
            return RemoteTableFactory([client](const TableKey &table, const QString &userId) {
                return std::unique_ptr<RemoteTable>(std::make_unique<SupabaseTable>(*client, table, userId));
            });
        });

const state::Provider<std::optional<QString>> signedInUserIdProvider =
    state::provider<std::optional<QString>>("signedInUserIdProvider", [](state::Ref &ref) -> std::optional<QString> {
        if (!ref.watch(remoteTableFactoryProvider))
            return std::nullopt;
        const UserValue user = ref.watch(authUserProvider);
        std::optional<AppUser> signedIn;
        if (user.latest()) {
            signedIn = *user.latest();
        } else if (const std::shared_ptr<AuthService> service = ref.watch(authServiceProvider)) {
            // Until the stream's first report, which repeats it: a user restored at start-up is
            // signed in from the first frame, so the lists never start on the local file.
            signedIn = service->currentUser();
        }
        return signedIn ? std::optional(signedIn->id) : std::nullopt;
    });

const state::AsyncProvider<std::optional<Profile>> profileProvider = state::asyncProvider<std::optional<Profile>>(
    "profileProvider", [](state::Ref &ref) { return profileFrom(signedInService(ref)); });

const state::AsyncProvider<std::optional<QDateTime>> deletionRequestedAtProvider =
    state::asyncProvider<std::optional<QDateTime>>(
        "deletionRequestedAtProvider",
        [](state::Ref &ref) { return deletionRequestFrom(signedInService(ref), ref.shared_from_this()); },
        state::Options{.retry = false});

const state::Provider<std::shared_ptr<SessionPreference>> sessionPreferenceProvider =
    state::provider<std::shared_ptr<SessionPreference>>(
        "sessionPreferenceProvider", [](state::Ref &) { return std::make_shared<PrefsSessionPreference>(); });

const state::Provider<bool> appleSignInEnabledProvider =
    state::provider<bool>("appleSignInEnabledProvider", [](state::Ref &) { return false; });

} // namespace velto
