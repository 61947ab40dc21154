#include "local_backend.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QJsonDocument>
#include <QProcessEnvironment>
#include <QUuid>

#include <sys/prctl.h>

#include <csignal>
#include <optional>
#include <stdexcept>
#include <string>

namespace velto::test {

namespace {

constexpr int clusterStartMs = 180'000;
constexpr int gatewayStartMs = 30'000;
constexpr int stopMs = 30'000;

LocalBackend *sharedBackend = nullptr;
// Why the backend could not start, so that later tests fail at once instead of trying again.
std::optional<std::string> startFailure;

QString localbaseScript(const QString &name)
{
    return QDir(QStringLiteral(VELTO_SOURCE_DIR "/backend/localbase")).filePath(name);
}

[[noreturn]] void fail(const QString &what)
{
    throw std::runtime_error("local backend: " + what.toStdString());
}

// The value of NAME=value in lines printed by a script, with the shell's backslash quoting
// undone.
QByteArray settingValue(const QByteArray &output, QByteArrayView name)
{
    for (const QByteArray &line : output.split('\n')) {
        if (line.startsWith(name) && line.size() > name.size() && line.at(name.size()) == '=') {
            QByteArray value;
            const QByteArray quoted = line.mid(name.size() + 1);
            for (qsizetype i = 0; i < quoted.size(); ++i) {
                if (quoted.at(i) == '\\' && i + 1 < quoted.size()) {
                    ++i;
                }
                value.append(quoted.at(i));
            }
            return value;
        }
    }
    return {};
}

} // namespace

LocalBackend &LocalBackend::shared()
{
    if (startFailure) {
        throw std::runtime_error(*startFailure);
    }
    if (sharedBackend == nullptr) {
        try {
            sharedBackend = new LocalBackend();
        } catch (const std::runtime_error &failure) {
            startFailure = failure.what();
            throw;
        }
        // Runs while the application object is being destroyed, after the last test.
        qAddPostRoutine(&LocalBackend::stopShared);
    }
    return *sharedBackend;
}

void LocalBackend::stopShared()
{
    delete sharedBackend;
    sharedBackend = nullptr;
}

LocalBackend::LocalBackend()
{
    startCluster();
    try {
        startGateway();
    } catch (...) {
        stop();
        throw;
    }
}

LocalBackend::~LocalBackend()
{
    stop();
}

void LocalBackend::startCluster()
{
    QProcess start;
    start.setProcessChannelMode(QProcess::SeparateChannels);
    start.start(localbaseScript(QStringLiteral("start")), {});
    if (!start.waitForFinished(clusterStartMs) || start.exitStatus() != QProcess::NormalExit || start.exitCode() != 0) {
        fail(QStringLiteral("the cluster did not start: ") + QString::fromUtf8(start.readAllStandardError()));
    }
    const QByteArray settings = start.readAllStandardOutput();
    m_clusterDir = QString::fromUtf8(settingValue(settings, "VELTO_PG_DIR"));
    m_databaseUrl = settingValue(settings, "VELTO_PG_URL");
    if (m_clusterDir.isEmpty() || m_databaseUrl.isEmpty()) {
        fail(QStringLiteral("the cluster's settings are missing"));
    }
}

void LocalBackend::startGateway()
{
    m_gateway = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VELTO_PG_URL"), QString::fromUtf8(m_databaseUrl));
    m_gateway->setProcessEnvironment(environment);
    m_gateway->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The gateway ends with this process, even when a test crashes.
    m_gateway->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_gateway->start(QCoreApplication::applicationDirPath() + QStringLiteral("/velto-localbase"), {});

    QByteArray printed;
    const QDeadlineTimer deadline(gatewayStartMs);
    while (settingValue(printed, "VELTO_BACKEND_SERVICE_KEY").isEmpty()) {
        if (deadline.hasExpired() || !m_gateway->waitForReadyRead(int(deadline.remainingTime()))) {
            fail(QStringLiteral("the gateway did not start"));
        }
        printed += m_gateway->readAllStandardOutput();
    }
    m_url = QUrl(QString::fromUtf8(settingValue(printed, "VELTO_BACKEND_URL")));
    m_anonKey = settingValue(printed, "VELTO_BACKEND_ANON_KEY");
    m_serviceKey = settingValue(printed, "VELTO_BACKEND_SERVICE_KEY");
}

void LocalBackend::stop()
{
    if (m_gateway && m_gateway->state() != QProcess::NotRunning) {
        m_gateway->terminate();
        if (!m_gateway->waitForFinished(stopMs)) {
            m_gateway->kill();
            m_gateway->waitForFinished(stopMs);
        }
    }
    m_gateway.reset();
    if (!m_clusterDir.isEmpty()) {
        QProcess::execute(localbaseScript(QStringLiteral("stop")), {m_clusterDir});
        m_clusterDir.clear();
    }
}

HttpCall LocalBackend::call(const QByteArray &method, const QString &path, const QByteArray &bearer,
                            const QByteArray &body) const
{
    return makeCall(method, path, m_anonKey, bearer, body);
}

HttpCall LocalBackend::serviceCall(const QByteArray &method, const QString &path, const QByteArray &body) const
{
    return makeCall(method, path, m_serviceKey, m_serviceKey, body);
}

std::unique_ptr<backend::SupabaseClient> LocalBackend::client(const QString &sessionFolder,
                                                              backend::SupabaseOptions options) const
{
    options.sessionFolder = sessionFolder;
    options.sessionBacking = backend::SessionStore::Backing::fileOnly;
    return std::make_unique<backend::SupabaseClient>(m_url, QString::fromUtf8(m_anonKey), std::move(options));
}

HttpCall LocalBackend::makeCall(const QByteArray &method, const QString &path, const QByteArray &apiKey,
                                const QByteArray &bearer, const QByteArray &body) const
{
    HttpCall call{.method = method, .url = QUrl(m_url.toString() + path), .headers = {}, .body = body};
    call.headers.append({QByteArrayLiteral("apikey"), apiKey});
    if (!bearer.isEmpty()) {
        call.headers.append({QByteArrayLiteral("Authorization"), QByteArrayLiteral("Bearer ") + bearer});
    }
    if (!body.isEmpty()) {
        call.headers.append({QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")});
    }
    return call;
}

BackendUser LocalBackend::createUser(const QJsonObject &metadata)
{
    BackendUser user{.id = {},
                     .email = QStringLiteral("user-%1@example.test").arg(QUuid::createUuid().toString(QUuid::Id128)),
                     .password = QStringLiteral("correct horse battery"),
                     .accessToken = {},
                     .refreshToken = {}};
    const QJsonObject credentials{{QStringLiteral("email"), user.email}, {QStringLiteral("password"), user.password}};
    QJsonObject signUp = credentials;
    signUp.insert(QStringLiteral("data"), metadata);
    const auto json = [](const QJsonObject &object) { return QJsonDocument(object).toJson(QJsonDocument::Compact); };

    const HttpReply signedUp = sendAndWait(call("POST", QStringLiteral("/auth/v1/signup"), {}, json(signUp)));
    const HttpReply confirmed = control(QStringLiteral("confirm"), {{QStringLiteral("email"), user.email}});
    const HttpReply signedIn =
        sendAndWait(call("POST", QStringLiteral("/auth/v1/token?grant_type=password"), {}, json(credentials)));
    if (signedUp.status != 200 || confirmed.status != 200 || signedIn.status != 200) {
        fail(QStringLiteral("could not make a user: ") +
             QString::fromUtf8(signedUp.body + confirmed.body + signedIn.body));
    }
    const QJsonObject session = signedIn.json().toObject();
    user.id = session.value(QStringLiteral("user")).toObject().value(QStringLiteral("id")).toString();
    user.accessToken = session.value(QStringLiteral("access_token")).toString().toUtf8();
    user.refreshToken = session.value(QStringLiteral("refresh_token")).toString().toUtf8();
    return user;
}

HttpReply LocalBackend::control(const QString &name, const QJsonObject &body, const QByteArray &method)
{
    return sendAndWait(serviceCall(method, QStringLiteral("/_test/") + name,
                                   body.isEmpty() ? QByteArray() : QJsonDocument(body).toJson(QJsonDocument::Compact)));
}

} // namespace velto::test
