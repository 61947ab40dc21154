#pragma once

#include "auth_service.h"
#include "gateway_service.h"
#include "identity_resolver.h"
#include "mail_log.h"
#include "pg_connection.h"

namespace velto::gateway {

// /_test: what tests change about the gateway while it runs. Only the service key opens it.
//   POST /_test/confirm {"email"}            confirms an address
//   POST /_test/token-lifetime {"seconds"}   lifetime of access tokens issued from now on
//   GET  /_test/mails                        the mails the auth service would have sent
//   POST /_test/reset                        back to the state at start (the data stays)
class TestControls : public GatewayService
{
public:
    TestControls(PgConnection &database, const IdentityResolver &identities, AuthService &auth, MailLog &mails);

    [[nodiscard]] HttpResponse handle(const HttpRequest &request, const QString &subPath) override;

private:
    [[nodiscard]] HttpResponse confirm(const QJsonObject &body);
    [[nodiscard]] HttpResponse setTokenLifetime(const QJsonObject &body);
    [[nodiscard]] HttpResponse mails() const;
    [[nodiscard]] HttpResponse reset();

    PgConnection &m_database;
    const IdentityResolver &m_identities;
    AuthService &m_auth;
    MailLog &m_mails;
};

} // namespace velto::gateway
