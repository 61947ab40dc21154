#pragma once

#include "http_call.h"

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QUrl>

namespace velto::test {

// The value of NAME=value in lines printed by a script or program, with the shell's backslash
// quoting undone; empty when the name is not there.
[[nodiscard]] QByteArray printedSetting(const QByteArray &output, QByteArrayView name);

// One velto-localbase gateway (the one next to the test executable) over a running cluster,
// with the address and keys it printed. It ends with this object, and with the test process
// even when that crashes.
class GatewayProcess
{
public:
    // Throws std::runtime_error when the gateway does not start. environment: what the gateway
    // runs with besides the cluster's address.
    explicit GatewayProcess(const QByteArray &databaseUrl,
                            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment());
    ~GatewayProcess();
    GatewayProcess(const GatewayProcess &) = delete;
    GatewayProcess &operator=(const GatewayProcess &) = delete;

    [[nodiscard]] const QUrl &url() const { return m_url; }
    [[nodiscard]] const QByteArray &anonKey() const { return m_anonKey; }
    [[nodiscard]] const QByteArray &serviceKey() const { return m_serviceKey; }

    // A request to the gateway at path (with its query), carrying the anonymous key as
    // "apikey"; bearer, when given, goes into "Authorization".
    [[nodiscard]] HttpCall call(const QByteArray &method, const QString &path, const QByteArray &bearer = {},
                                const QByteArray &body = {}) const;
    // The same with the service key as "apikey" and bearer.
    [[nodiscard]] HttpCall serviceCall(const QByteArray &method, const QString &path,
                                       const QByteArray &body = {}) const;

private:
    [[nodiscard]] HttpCall makeCall(const QByteArray &method, const QString &path, const QByteArray &apiKey,
                                    const QByteArray &bearer, const QByteArray &body) const;

    QProcess m_process;
    QUrl m_url;
    QByteArray m_anonKey;
    QByteArray m_serviceKey;
};

} // namespace velto::test
