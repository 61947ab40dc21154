/*
 * Builds and checks tokens of the form header.claims.signature. sign encodes both JSON parts and
 * appends an HMAC-SHA256 over the encoded text; verify splits the token, decodes all three parts,
 * recomputes that HMAC and only then looks at the expiry. Both go through the same signature
 * method and the same Base64url options.
 */
#include "jwt_codec.h"

#include "constant_time_equal.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

namespace velto::gateway {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr auto base64Url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

QByteArray encodePart(const QByteArray &bytes)
{
    return bytes.toBase64(base64Url);
}

std::optional<QByteArray> decodePart(QByteArrayView part)
{
    // Without the abort flag Qt skips invalid characters, and many different texts would decode to
    // the same bytes.
    auto decoded =
        QByteArray::fromBase64Encoding(part.toByteArray(), base64Url | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        return std::nullopt;
    }
    return *decoded;
}

std::optional<QJsonObject> decodeObject(QByteArrayView part)
{
    const std::optional<QByteArray> bytes = decodePart(part);
    if (!bytes) {
        return std::nullopt;
    }
    const QJsonDocument document = QJsonDocument::fromJson(*bytes);
    // Text that does not parse gives a null document, so this refuses bad JSON as well as arrays.
    if (!document.isObject()) {
        return std::nullopt;
    }
    return document.object();
}

} // namespace

JwtCodec::JwtCodec(QByteArray secret) : m_secret(std::move(secret)) {}

QByteArray JwtCodec::randomSecret()
{
    QByteArray secret(32, Qt::Uninitialized);
    // Fills the 32 bytes as eight 32-bit words, so the size must stay a multiple of four.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(secret.data()), secret.size() / 4);
    return secret;
}

QByteArray JwtCodec::sign(const QJsonObject &claims) const
{
    const QJsonObject header{{u"alg"_s, u"HS256"_s}, {u"typ"_s, u"JWT"_s}};
    const QByteArray signedPart = encodePart(QJsonDocument(header).toJson(QJsonDocument::Compact)) + '.' +
                                  encodePart(QJsonDocument(claims).toJson(QJsonDocument::Compact));
    return signedPart + '.' + encodePart(signature(signedPart));
}

std::variant<QJsonObject, JwtProblem> JwtCodec::verify(QByteArrayView token, qint64 nowSeconds) const
{
    const QList<QByteArray> parts = token.toByteArray().split('.');
    if (parts.size() != 3) {
        return JwtProblem::malformed;
    }
    const std::optional<QJsonObject> header = decodeObject(parts[0]);
    const std::optional<QJsonObject> claims = decodeObject(parts[1]);
    const std::optional<QByteArray> givenSignature = decodePart(parts[2]);
    // The algorithm is fixed here, so a token cannot choose another one, such as "none", through
    // its own header.
    if (!header || !claims || !givenSignature || header->value(u"alg"_s) != u"HS256"_s) {
        return JwtProblem::malformed;
    }
    const qsizetype signedLength = parts[0].size() + 1 + parts[1].size();
    // The HMAC covers the token's own characters, not re-encoded JSON, whose bytes could differ.
    // With parts of 36 and 50 characters it covers the first 87, the dot included.
    if (!constantTimeEqual(signature(token.first(signedLength)), *givenSignature)) {
        return JwtProblem::badSignature;
    }
    const QJsonValue expiry = claims->value(u"exp"_s);
    // A token without "exp" does not expire, and one whose "exp" is not a number counts as
    // expired. With "exp" 1000 it passes at 999 and is refused at 1000.
    if (!expiry.isUndefined() && (!expiry.isDouble() || nowSeconds >= expiry.toDouble())) {
        return JwtProblem::expired;
    }
    return *claims;
}

QByteArray JwtCodec::signature(QByteArrayView signedPart) const
{
    return QMessageAuthenticationCode::hash(signedPart.toByteArray(), m_secret, QCryptographicHash::Sha256);
}

} // namespace velto::gateway
