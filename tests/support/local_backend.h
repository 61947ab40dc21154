#pragma once

#include "data/backend/supabase_client.h"
#include "gateway_process.h"
#include "http_call.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

namespace velto::test {

// A user of the local backend, signed in.
struct BackendUser {
    QString id;
    QString email;
    QString password;
    QByteArray accessToken;
    QByteArray refreshToken;
};

// The local test backend of one test executable: a PostgreSQL cluster (backend/localbase/start),
// or a database of its own in the cluster a ctest run shares (support/shared-cluster), and the
// gateway (velto-localbase) over it. Both start at the first use of shared() and stop when the
// application ends.
class LocalBackend
{
public:
    // Throws std::runtime_error when the cluster or the gateway cannot start.
    static LocalBackend &shared();

    ~LocalBackend();
    LocalBackend(const LocalBackend &) = delete;
    LocalBackend &operator=(const LocalBackend &) = delete;

    [[nodiscard]] const QUrl &url() const { return m_gateway->url(); }
    [[nodiscard]] const QByteArray &anonKey() const { return m_gateway->anonKey(); }
    [[nodiscard]] const QByteArray &serviceKey() const { return m_gateway->serviceKey(); }
    // The cluster as its owner (a libpq URL), for setting up and changing rows behind the gateway.
    [[nodiscard]] const QByteArray &databaseUrl() const { return m_databaseUrl; }

    // A request to the gateway at path (with its query), carrying the anonymous key as
    // "apikey"; bearer, when given, goes into "Authorization".
    [[nodiscard]] HttpCall call(const QByteArray &method, const QString &path, const QByteArray &bearer = {},
                                const QByteArray &body = {}) const;
    // The same with the service key as "apikey" and bearer: the role that bypasses row-level
    // security, for setting up and checking data.
    [[nodiscard]] HttpCall serviceCall(const QByteArray &method, const QString &path,
                                       const QByteArray &body = {}) const;

    // A client of this backend whose session is kept as a file in `sessionFolder` alone: no
    // environment, application folder or keychain is involved. It reaches the backend at `address`
    // (a relay in front of it) when one is given.
    [[nodiscard]] std::unique_ptr<backend::SupabaseClient>
    client(const QString &sessionFolder, backend::SupabaseOptions options = {}, const QUrl &address = {}) const;

    // A new user with a unique address and this sign-up metadata, confirmed and signed in.
    // Throws std::runtime_error when a step is refused.
    [[nodiscard]] BackendUser createUser(const QJsonObject &metadata = {});
    // A test control: method on /_test/<name> with the service key.
    HttpReply control(const QString &name, const QJsonObject &body = {}, const QByteArray &method = "POST");
    // The topics of the realtime channels the gateway has joined for the user right now.
    [[nodiscard]] QStringList joinedChannels(const QString &userId);

private:
    LocalBackend();
    void startCluster();
    void makeDatabaseIn(const QString &sharedSettings);
    void stop();
    static void stopShared();

    QString m_clusterDir;
    QByteArray m_databaseUrl;
    std::unique_ptr<GatewayProcess> m_gateway;
};

} // namespace velto::test
