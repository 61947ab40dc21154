/*
 * Gives roles their database names and reads the user's id from the claims; a "sub" that is
 * missing or not a string gives an empty id.
 */
#include "identity.h"

namespace velto::gateway {

using namespace Qt::Literals::StringLiterals;

QByteArray dbRoleName(DbRole role)
{
    switch (role) {
    case DbRole::anon:
        return "anon"_ba;
    case DbRole::authenticated:
        return "authenticated"_ba;
    case DbRole::serviceRole:
        return "service_role"_ba;
    }
    Q_UNREACHABLE();
}

QString Identity::userId() const
{
    return claims.value(u"sub"_s).toString();
}

} // namespace velto::gateway
