#pragma once

#include "gateway_service.h"
#include "identity_resolver.h"
#include "jwt_codec.h"
#include "mail_log.h"
#include "pg_connection.h"
#include "user_store.h"

#include <variant>

namespace velto::gateway {

class PgTransaction;

// /auth/v1: the subset of GoTrue the app uses. E-mail sign-up waits for confirmation (tests
// confirm through the test controls), sessions are an HS256 access token and a refresh token,
// and errors come as {"code", "error_code", "msg"}.
class AuthService : public GatewayService
{
public:
    static constexpr qint64 defaultAccessTokenSeconds = 3600;

    AuthService(PgConnection &database, const JwtCodec &jwt, const IdentityResolver &identities, QString issuer,
                MailLog &mails);

    [[nodiscard]] HttpResponse handle(const HttpRequest &request, const QString &subPath) override;
    [[nodiscard]] BodyLimit bodyLimit(const HttpRequest &head, const QString &subPath) override;

    // How long access tokens issued from now on stay valid (0: expired at once).
    void setAccessTokenSeconds(qint64 seconds) { m_accessTokenSeconds = seconds; }

private:
    [[nodiscard]] HttpResponse signUp(const QJsonObject &body);
    [[nodiscard]] HttpResponse token(const HttpRequest &request, const QJsonObject &body);
    [[nodiscard]] HttpResponse passwordGrant(const QJsonObject &body);
    [[nodiscard]] HttpResponse refreshGrant(const QJsonObject &body);
    [[nodiscard]] HttpResponse logout(const HttpRequest &request);
    [[nodiscard]] HttpResponse resend(const QJsonObject &body);
    [[nodiscard]] HttpResponse recover(const QJsonObject &body);
    [[nodiscard]] HttpResponse user(const HttpRequest &request);

    // The signed-in user behind the bearer token, or the refusal to send.
    [[nodiscard]] std::variant<Identity, HttpResponse> bearerUser(const HttpRequest &request) const;
    [[nodiscard]] QJsonObject issueSession(PgTransaction &transaction, const user_store::StoredUser &user,
                                           const QString &sessionId, const QByteArray &parentToken);

    PgConnection &m_database;
    const JwtCodec &m_jwt;
    const IdentityResolver &m_identities;
    QString m_issuer;
    MailLog &m_mails;
    qint64 m_accessTokenSeconds = defaultAccessTokenSeconds;
};

} // namespace velto::gateway
