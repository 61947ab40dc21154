#pragma once

#include "http_call.h"

#include <QByteArray>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QUrl>

#include <memory>

namespace velto::test {

// The local test backend of one test executable: a PostgreSQL cluster (backend/localbase/start)
// and the gateway (velto-localbase) over it. Both start at the first use of shared() and stop
// when the application ends.
class LocalBackend
{
public:
    // Throws std::runtime_error when the cluster or the gateway cannot start.
    static LocalBackend &shared();

    ~LocalBackend();
    LocalBackend(const LocalBackend &) = delete;
    LocalBackend &operator=(const LocalBackend &) = delete;

    [[nodiscard]] const QUrl &url() const { return m_url; }
    [[nodiscard]] const QByteArray &anonKey() const { return m_anonKey; }
    [[nodiscard]] const QByteArray &serviceKey() const { return m_serviceKey; }

    // A request to the gateway at path (with its query), carrying the anonymous key as
    // "apikey"; bearer, when given, goes into "Authorization".
    [[nodiscard]] HttpCall call(const QByteArray &method, const QString &path, const QByteArray &bearer = {},
                                const QByteArray &body = {}) const;

private:
    LocalBackend();
    void startCluster();
    void startGateway();
    void stop();
    static void stopShared();

    QString m_clusterDir;
    QByteArray m_databaseUrl;
    std::unique_ptr<QProcess> m_gateway;
    QUrl m_url;
    QByteArray m_anonKey;
    QByteArray m_serviceKey;
};

} // namespace velto::test
