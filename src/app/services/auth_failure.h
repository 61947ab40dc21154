#pragma once

#include "base/user_facing_error.h"

namespace velto {

// Every way an account operation can fail. The texts are fixed: nothing the server says is shown.
enum class AuthFailureKind {
    offline,           // no network, or a time-out
    serverUnreachable, // the account server could not be reached
    wrongCredentials,
    alreadyRegistered,
    weakPassword,
    emailNotConfirmed,
    rateLimited,
    signUpDisabled,
    invalidEmail,
    notSignedIn, // the session ended before an operation that needs one
    tryLater,    // anything else
};

// The failure of every account operation: a Korean message shown unchanged, and whether the screen
// should offer signing in instead.
class AuthFailure : public UserFacingError
{
public:
    explicit AuthFailure(AuthFailureKind kind);

    [[nodiscard]] AuthFailureKind kind() const { return m_kind; }
    // Only for an address that is already registered.
    [[nodiscard]] bool offerSignIn() const { return m_kind == AuthFailureKind::alreadyRegistered; }

private:
    AuthFailureKind m_kind;
};

} // namespace velto
