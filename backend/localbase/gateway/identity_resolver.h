#pragma once

#include "http_request.h"
#include "identity.h"
#include "jwt_codec.h"

#include <variant>

namespace velto::gateway {

enum class IdentityProblem {
    badToken,     // malformed, forged, or naming an unknown role
    expiredToken, // past its "exp"
};

// The project's two API keys and the identity behind a request, as Supabase's gateway and
// PostgREST work it out: the "apikey" must be one of the keys (the server checks that for every
// service), and the bearer token, or without one the key itself, gives the role and claims.
class IdentityResolver
{
public:
    explicit IdentityResolver(const JwtCodec &codec);

    [[nodiscard]] const QByteArray &anonKey() const { return m_anonKey; }
    [[nodiscard]] const QByteArray &serviceKey() const { return m_serviceKey; }
    [[nodiscard]] bool isApiKey(QByteArrayView key) const;

    [[nodiscard]] std::variant<Identity, IdentityProblem> resolve(const HttpRequest &request) const;
    // The identity a token gives, whichever way it arrived.
    [[nodiscard]] std::variant<Identity, IdentityProblem> identityOf(QByteArrayView token) const;

private:
    const JwtCodec &m_codec;
    QByteArray m_anonKey;
    QByteArray m_serviceKey;
};

} // namespace velto::gateway
