#pragma once

#include "data/remote/calendar_tables.h"
#include "data/remote/remote_table.h"
#include "services/account/app_user.h"
#include "services/account/auth_service.h"
#include "services/account/profile.h"
#include "services/account/session_preference.h"
#include "services/auth_failure.h"
#include "state/state.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace velto::backend {
class SupabaseClient;
} // namespace velto::backend

// The roots of the account. Every provider that differs between users watches the signed-in user's
// id, directly or through a repository, so that a change of user rebuilds exactly those providers.
namespace velto {

// The backend client that the start-up brought up and hands in here; none for local-only use. It
// never changes while the graph lives, so neither does anything built on it. Tests put a client of
// their own here.
extern const state::Provider<backend::SupabaseClient *> backendClientProvider;

// Whether the program has a backend project to sign in to.
extern const state::Provider<bool> supabaseConfiguredProvider;

// The account service; none without a backend client.
extern const state::Provider<std::shared_ptr<AuthService>> authServiceProvider;

// The signed-in user or none, again after every sign-in, sign-out and session renewal. Without
// the account service, one none.
extern const state::AsyncProvider<std::optional<AppUser>> authUserProvider;

// Makes the signed-in user's view of one backend table, for the user with this id.
using RemoteTableFactory = std::function<std::unique_ptr<RemoteTable>(const TableKey &table, const QString &userId)>;

// None without a backend client.
extern const state::Provider<std::optional<RemoteTableFactory>> remoteTableFactoryProvider;

// The id of the signed-in user: from authUserProvider's latest value (before its first one, the
// account service's current user), and absent while nobody is signed in and always without a
// backend client. A renewed session of the same user carries the same id, so it changes nothing
// downstream.
extern const state::Provider<std::optional<QString>> signedInUserIdProvider;

// The signed-in user's profile; none while nobody is signed in. Fetched again when another user
// signs in, not when a session is renewed.
extern const state::AsyncProvider<std::optional<Profile>> profileProvider;

// When the signed-in user asked for the account's deletion; none while nothing is pending and while
// nobody is signed in. A question the backend cannot answer is asked again, loading all the while,
// and fails only once the retries are spent. Asked again when another user signs in, not when a
// session is renewed.
extern const state::AsyncProvider<std::optional<QDateTime>> deletionRequestedAtProvider;

// The device's stay-signed-in choice.
extern const state::Provider<std::shared_ptr<SessionPreference>> sessionPreferenceProvider;

// Whether the signed-out pages offer Apple's sign-in between Kakao's and Google's. Off in this
// version of the program, so its button is never shown.
extern const state::Provider<bool> appleSignInEnabledProvider;

} // namespace velto
