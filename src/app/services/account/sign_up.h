#pragma once

#include "models/birthday.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace velto {

// What the sign-up screen hands over, as typed.
struct SignUpForm {
    QString email;
    QString password;
    QString nickname;
    bool marketingOptIn = false;
    std::optional<Birthday> birthday;
};

enum class SignUpOutcome {
    needsEmailConfirmation, // the backend answered without a session
    signedIn,
};

// The user data sent with the sign-up; the backend makes the profile from it. `now` is the moment
// the user agreed to the terms.
[[nodiscard]] QJsonObject signUpMetadata(const SignUpForm &form, const QDateTime &now);

} // namespace velto
