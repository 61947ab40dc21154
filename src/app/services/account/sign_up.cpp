/*
 * Builds the user data as JSON: the marketing choice and the time of agreement are there every
 * time, nickname and birthday only when given.
 */
#include "sign_up.h"

#include "data/remote/wire_time.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

QJsonObject signUpMetadata(const SignUpForm &form, const QDateTime &now)
{
    QJsonObject metadata{{"marketing_opt_in"_L1, form.marketingOptIn},
                         {"terms_agreed_at"_L1, utcStamp(MicroDateTime(now))}};
    // A nickname of spaces alone trims to empty and is left out.
    if (const QString nickname = form.nickname.trimmed(); !nickname.isEmpty())
        metadata.insert("nickname"_L1, nickname);
    if (form.birthday) {
        metadata.insert("birth_month"_L1, form.birthday->month);
        metadata.insert("birth_day"_L1, form.birthday->day);
    }
    return metadata;
}

} // namespace velto
