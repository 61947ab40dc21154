#pragma once

#include "app_user.h"
#include "base/value_stream.h"
#include "models/birthday.h"
#include "profile.h"
#include "sign_up.h"

#include <QDateTime>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

namespace velto {

// The account: signing up, in and out, the confirmation and reset mails, the user's profile and
// birthday, and the two-step deletion. Every operation fails with an AuthFailure only.
class AuthService
{
public:
    virtual ~AuthService() = default;

    // The current user first, then the user (or none) after every sign-in, sign-out, renewal and
    // update of the session. Never fails.
    [[nodiscard]] virtual ValueStream<std::optional<AppUser>> userChanges() = 0;
    // The user of the session held right now.
    [[nodiscard]] virtual std::optional<AppUser> currentUser() const = 0;

    // The e-mail is trimmed; the password goes as typed.
    [[nodiscard]] virtual QCoro::Task<> signIn(QString email, QString password) = 0;
    // Fails with the offer to sign in when the address is registered already.
    [[nodiscard]] virtual QCoro::Task<SignUpOutcome> signUp(SignUpForm form) = 0;
    [[nodiscard]] virtual QCoro::Task<> resendConfirmation(QString email) = 0;
    [[nodiscard]] virtual QCoro::Task<> sendPasswordReset(QString email) = 0;
    [[nodiscard]] virtual QCoro::Task<> signOut() = 0;

    // None while nobody is signed in or when the backend has no profile for the user.
    [[nodiscard]] virtual QCoro::Task<std::optional<Profile>> fetchProfile() = 0;
    // None clears the birthday.
    [[nodiscard]] virtual QCoro::Task<> setBirthday(std::optional<Birthday> birthday) = 0;

    // Asks for the account's deletion, then signs out. The backend erases the account later
    // unless the deletion is cancelled after signing in again.
    [[nodiscard]] virtual QCoro::Task<> deleteAccount() = 0;
    // When the pending deletion was asked for, in local time; none when nothing is pending.
    [[nodiscard]] virtual QCoro::Task<std::optional<QDateTime>> deletionRequestedAt() = 0;
    [[nodiscard]] virtual QCoro::Task<> cancelDeletion() = 0;
};

} // namespace velto
