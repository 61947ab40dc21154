/*
 * Turns the authentication server's JSON into checked session values and back.
 * Session::fromTokenReply() relies on AuthUser::fromJson() for the user part and yields nothing
 * unless both tokens and a user id are present. toJson() writes the same keys, so a stored session
 * passes through the same checks when it is read again.
 */
#include "session.h"

using namespace Qt::Literals::StringLiterals;

namespace velto::backend {

std::optional<AuthUser> AuthUser::fromJson(const QJsonObject &object)
{
    const QJsonValue id = object.value("id"_L1);
    if (!id.isString() || id.toString().isEmpty())
        return std::nullopt;
    AuthUser user{.id = id.toString(), .email = object.value("email"_L1).toString(), .raw = object};
    // A missing list stays distinct from an empty one.
    if (const QJsonValue identities = object.value("identities"_L1); identities.isArray())
        user.identities = identities.toArray();
    return user;
}

std::optional<Session> Session::fromTokenReply(const QJsonObject &object, const QDateTime &receivedAt)
{
    const QString accessToken = object.value("access_token"_L1).toString();
    const QString refreshToken = object.value("refresh_token"_L1).toString();
    const std::optional<AuthUser> user = AuthUser::fromJson(object.value("user"_L1).toObject());
    if (accessToken.isEmpty() || refreshToken.isEmpty() || !user)
        return std::nullopt;
    const qint64 expiresIn = object.value("expires_in"_L1).toInteger();
    const QJsonValue expiresAtValue = object.value("expires_at"_L1);
    // An absolute expiry wins, so a stored session keeps its original end however late it is read.
    // Without one, an answer received at 12:00 UTC with "expires_in" 3600 ends at 13:00; a missing
    // lifetime is in turn worked out from the expiry.
    const QDateTime expiresAt = expiresAtValue.isDouble()
                                    ? QDateTime::fromSecsSinceEpoch(expiresAtValue.toInteger(), Qt::UTC)
                                    : receivedAt.toUTC().addSecs(expiresIn);
    return Session{.accessToken = accessToken,
                   .refreshToken = refreshToken,
                   .expiresAt = expiresAt,
                   .expiresIn = expiresIn > 0 ? expiresIn : receivedAt.secsTo(expiresAt),
                   .user = *user};
}

QJsonObject Session::toJson() const
{
    return QJsonObject{{"access_token"_L1, accessToken}, {"refresh_token"_L1, refreshToken},
                       {"expires_in"_L1, expiresIn},     {"expires_at"_L1, expiresAt.toSecsSinceEpoch()},
                       {"token_type"_L1, "bearer"_L1},   {"user"_L1, user.raw}};
}

} // namespace velto::backend
