/*
 * Works out which database role and claims a request runs with. The constructor signs the two API
 * keys with the codec, so they are ordinary tokens and go through the same check as a user's
 * token. resolve picks the token from the headers, and identityOf has the codec verify it and maps
 * its role claim to a DbRole.
 */
#include "identity_resolver.h"

#include <QDateTime>

namespace velto::gateway {

using namespace Qt::Literals::StringLiterals;

namespace {

// Ten years of 365 days, 315,360,000 seconds.
constexpr qint64 apiKeyLifetimeSeconds = 10LL * 365 * 24 * 3600;

QByteArray makeApiKey(const JwtCodec &codec, const QString &role)
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    return codec.sign(QJsonObject{{u"iss"_s, u"supabase"_s},
                                  {u"ref"_s, u"localbase"_s},
                                  {u"role"_s, role},
                                  {u"iat"_s, now},
                                  {u"exp"_s, now + apiKeyLifetimeSeconds}});
}

// A missing or non-string role claim arrives here as an empty string.
std::optional<DbRole> roleNamed(const QString &name)
{
    for (DbRole role : {DbRole::anon, DbRole::authenticated, DbRole::serviceRole}) {
        if (name.toUtf8() == dbRoleName(role)) {
            return role;
        }
    }
    return std::nullopt;
}

} // namespace

IdentityResolver::IdentityResolver(const JwtCodec &codec)
    : m_codec(codec), m_anonKey(makeApiKey(codec, u"anon"_s)), m_serviceKey(makeApiKey(codec, u"service_role"_s))
{
}

bool IdentityResolver::isApiKey(QByteArrayView key) const
{
    return key == m_anonKey || key == m_serviceKey;
}

std::variant<Identity, IdentityProblem> IdentityResolver::resolve(const HttpRequest &request) const
{
    const QByteArray authorization = request.header("authorization");
    if (authorization.isEmpty()) {
        return identityOf(request.header("apikey"));
    }
    constexpr QByteArrayView scheme = "bearer ";
    // Only the comparison is lower-cased, because Base64url is case-sensitive: "Bearer aBc" passes
    // and gives "aBc". Another scheme is refused, with no fall back to the apikey header.
    if (!authorization.toLower().startsWith(scheme)) {
        return IdentityProblem::badToken;
    }
    return identityOf(QByteArrayView(authorization).sliced(scheme.size()).trimmed());
}

std::variant<Identity, IdentityProblem> IdentityResolver::identityOf(QByteArrayView token) const
{
    const auto checked = m_codec.verify(token, QDateTime::currentSecsSinceEpoch());
    if (const auto *problem = std::get_if<JwtProblem>(&checked)) {
        // A bad signature and a malformed token are reported alike; only expiry is told apart.
        return *problem == JwtProblem::expired ? IdentityProblem::expiredToken : IdentityProblem::badToken;
    }
    const QJsonObject &claims = std::get<QJsonObject>(checked);
    const std::optional<DbRole> role = roleNamed(claims.value(u"role"_s).toString());
    if (!role) {
        return IdentityProblem::badToken;
    }
    return Identity{.role = *role, .claims = claims};
}

} // namespace velto::gateway
