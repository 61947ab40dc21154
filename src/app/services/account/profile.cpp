/*
 * Reads one table row by key into a Profile; a key the row lacks gives an empty text.
 */
#include "profile.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

Profile profileOf(const QJsonObject &row)
{
    return Profile{.nickname = row.value("nickname"_L1).toString(),
                   .friendCode = row.value("friend_code"_L1).toString(),
                   .birthday = birthdayOf(row.value("birth_month"_L1), row.value("birth_day"_L1))};
}

} // namespace velto
