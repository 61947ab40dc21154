/*
 * Checks the sign-up fields and works out when a requested account deletion falls due. checkSignUp
 * relies on isEmailAddress for its e-mail result, and the time from deletionDeadline can be worded
 * by deadlineLabel.
 */
#include "account_rules.h"

#include "korean_format.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr int kNicknameMin = 2;
constexpr int kNicknameMax = 10;
constexpr int kPasswordMin = 8;
constexpr qint64 kDeletionDelaySeconds = 72 * 60 * 60;
} // namespace

bool isEmailAddress(const QString &text)
{
    // With Unicode properties \s takes every white space, not only ASCII's.
    static const QRegularExpression pattern(u"^[^\\s@]+@[^\\s@]+\\.[^\\s@]+$"_s,
                                            QRegularExpression::UseUnicodePropertiesOption);
    return pattern.match(text.trimmed()).hasMatch();
}

SignUpChecks checkSignUp(const QString &nickname, const QString &email, const QString &password,
                         const QString &confirmation)
{
    // ASCII digits only: a full-width "１" is no digit to the server's rules.
    static const QRegularExpression digit(u"[0-9]"_s);
    // Counted in UTF-16 units, so a character outside the basic plane counts as two.
    const qsizetype nicknameLength = nickname.trimmed().size();
    // An empty confirmation never counts as a match, even beside an empty password.
    return {
        .nicknameOk = nicknameLength >= kNicknameMin && nicknameLength <= kNicknameMax,
        .emailValid = isEmailAddress(email),
        .passwordLong = password.size() >= kPasswordMin,
        .passwordDigit = password.contains(digit),
        .confirmFilled = !confirmation.isEmpty(),
        .confirmMatches = !confirmation.isEmpty() && confirmation == password,
    };
}

QDateTime deletionDeadline(const QDateTime &requestedAt)
{
    // This adds 259,200 elapsed seconds, not three calendar days.
    return requestedAt.addSecs(kDeletionDelaySeconds);
}

QString deadlineLabel(const QDateTime &deadline)
{
    return koreanDateTime(deadline, u"M월 d일 a h시");
}

} // namespace velto
