#pragma once

#include "base/clock.h"
#include "support/fake_backend_server.h"

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QString>

namespace velto::test {

// Enough of the authentication server for the client's session handling, on a fake backend:
// password "secret" signs in, refresh tokens rotate, and every /rest/v1 request answers 401
// unless it carries an access token that is still valid by the given clock.
class FakeAuthServer
{
public:
    // The clock must outlive the server.
    explicit FakeAuthServer(const Clock &clock);

    FakeBackendServer server;
    int lifetimeSeconds = 3600;
    int refreshFailures = 0; // the next refreshes answer 503
    int logoutStatus = 204;
    int refreshes = 0;      // refresh requests seen
    int restRejections = 0; // /rest/v1 requests refused for their token

    [[nodiscard]] qsizetype countOf(QByteArrayView pathPrefix) const;

private:
    FakeResponse handle(const RecordedRequest &request);
    QJsonObject issue(const QString &email);

    const Clock &m_clock;
    QHash<QString, QDateTime> m_accessTokens;
    QHash<QString, QString> m_refreshTokens; // token → e-mail
    int m_issued = 0;
};

} // namespace velto::test
