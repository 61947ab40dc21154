#pragma once

#include <QByteArray>
#include <QJsonObject>

#include <variant>

namespace velto::gateway {

enum class JwtProblem {
    malformed,    // not three Base64url parts of JSON objects, or not HS256
    badSignature, // signed with another secret, or changed after signing
    expired,      // "exp" has passed
};

// HS256 JSON Web Tokens, signed and checked with one secret.
class JwtCodec
{
public:
    explicit JwtCodec(QByteArray secret);

    // A fresh secret for one run of the gateway.
    [[nodiscard]] static QByteArray randomSecret();

    [[nodiscard]] QByteArray sign(const QJsonObject &claims) const;
    // The claims of a token that this secret signed and that has not expired at nowSeconds.
    [[nodiscard]] std::variant<QJsonObject, JwtProblem> verify(QByteArrayView token, qint64 nowSeconds) const;

private:
    [[nodiscard]] QByteArray signature(QByteArrayView signedPart) const;

    QByteArray m_secret;
};

} // namespace velto::gateway
