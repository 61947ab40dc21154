#pragma once

#include "providers/state/state.h"

#include <QString>

#include <optional>

// The roots of the account. Every holder that differs between users watches the signed-in user's
// id, directly or through a repository, so that a change of user rebuilds exactly those holders.
namespace velto {

// Whether the program has a backend project to sign in to.
extern const state::Holder<bool> supabaseConfiguredProvider;

// The id of the signed-in user; absent while nobody is signed in, and always without a backend
// client. With the account service it becomes the id in authUserProvider's latest value, so that
// a renewed session of the same user, which carries the same id, changes nothing downstream.
extern const state::Holder<std::optional<QString>> signedInUserIdProvider;

} // namespace velto
