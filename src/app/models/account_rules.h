#pragma once

#include <QDateTime>
#include <QString>

namespace velto {

// Whether the text, trimmed, looks like an e-mail address: something, "@", something with a dot
// inside, and no white space anywhere (Unicode white space included).
[[nodiscard]] bool isEmailAddress(const QString &text);

// What the sign-up form says about its fields as typed.
struct SignUpChecks {
    bool nicknameOk = false;    // 2 to 10 characters once trimmed
    bool emailValid = false;    // isEmailAddress
    bool passwordLong = false;  // at least 8 characters, spaces counted
    bool passwordDigit = false; // an ASCII digit somewhere
    bool confirmFilled = false;
    bool confirmMatches = false; // equal to the password exactly, not trimmed

    [[nodiscard]] bool passwordOk() const { return passwordLong && passwordDigit; }
};

[[nodiscard]] SignUpChecks checkSignUp(const QString &nickname, const QString &email, const QString &password,
                                       const QString &confirmation);

// An account whose deletion was asked for is erased 72 hours later.
[[nodiscard]] QDateTime deletionDeadline(const QDateTime &requestedAt);
// "3월 4일 오전 9시": the hour on the twelve-hour clock, 12 for midnight and noon, no minutes.
[[nodiscard]] QString deadlineLabel(const QDateTime &deadline);

} // namespace velto
