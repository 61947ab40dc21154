/*
 * Brings up one backend per process at its first use and takes it down with the application
 * object. The database comes first, either in a cluster started by a script or as a copy inside
 * the cluster a run shares, and its URL is then handed to the gateway process. Requests, clients
 * and new users all go through that gateway. `m_clusterDir` is filled only when this process
 * started the cluster, and stop() goes by it to know whether there is a cluster to shut down.
 */
#include "local_backend.h"

#include "built_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QUuid>

#include <optional>
#include <stdexcept>
#include <string>

using namespace Qt::Literals::StringLiterals;

namespace velto::test {

namespace {

// Three minutes, the limit both for the start script and for psql copying the template database.
constexpr int kClusterStartMs = 180'000;

// Owned by hand: stopShared() deletes it while the application object is being destroyed, rather
// than leaving it to static destruction.
LocalBackend *sharedBackend = nullptr;
// Why the backend could not start, so that later tests fail at once instead of trying again.
std::optional<std::string> startFailure;

QString localbaseScript(const QString &name)
{
    return builtFile(u"backend/localbase/"_s + name);
}

[[noreturn]] void fail(const QString &what)
{
    throw std::runtime_error("local backend: " + what.toStdString());
}

} // namespace

LocalBackend &LocalBackend::shared()
{
    if (startFailure) {
        throw std::runtime_error(*startFailure);
    }
    if (sharedBackend == nullptr) {
        try {
            // When the constructor throws, the assignment does not happen and the pointer stays
            // null, so only `startFailure` tells later callers that a start was already tried.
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
    // A destructor does not run for an object whose constructor throws, so a cluster already
    // started has to be stopped here before the error goes on.
    try {
        m_gateway = std::make_unique<GatewayProcess>(m_databaseUrl);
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
    // Under ctest the run's shared cluster is named here (support/shared-cluster); run alone, or
    // with the fixture left out, an executable starts a cluster of its own.
    const QString sharedSettings = qEnvironmentVariable("VELTO_SHARED_CLUSTER");
    // A variable naming a file that does not exist counts as no shared cluster, and the start
    // script runs instead.
    if (!sharedSettings.isEmpty() && QFileInfo::exists(sharedSettings)) {
        makeDatabaseIn(sharedSettings);
        return;
    }
    QProcess start;
    // The two channels are read for different things: standard output holds the settings to parse,
    // standard error the text for a failure message. Merged, a warning could end up among the
    // settings.
    start.setProcessChannelMode(QProcess::SeparateChannels);
    // The cluster goes with this process even when it is killed before stop() runs.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"VELTO_PG_OWNER_PID"_s, QString::number(QCoreApplication::applicationPid()));
    start.setProcessEnvironment(environment);
    start.start(localbaseScript(u"start"_s), {});
    // The exit status is checked before the exit code because the code means nothing after a
    // crash. A script that outlasts the limit fails in the same way.
    if (!start.waitForFinished(kClusterStartMs) || start.exitStatus() != QProcess::NormalExit ||
        start.exitCode() != 0) {
        fail(u"the cluster did not start: "_s + QString::fromUtf8(start.readAllStandardError()));
    }
    const QByteArray settings = start.readAllStandardOutput();
    m_clusterDir = QString::fromUtf8(printedSetting(settings, "VELTO_PG_DIR"));
    m_databaseUrl = printedSetting(settings, "VELTO_PG_URL");
    if (m_clusterDir.isEmpty() || m_databaseUrl.isEmpty()) {
        fail(u"the cluster's settings are missing"_s);
    }
}

// Leaves `m_clusterDir` empty, so stop() ends only the gateway and the shared cluster keeps
// running for the other executables.
void LocalBackend::makeDatabaseIn(const QString &sharedSettings)
{
    QFile file(sharedSettings);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(u"the shared cluster's settings are not readable: "_s + file.errorString());
    }
    const QByteArray settings = file.readAll();
    const QByteArray socketDir = printedSetting(settings, "VELTO_PG_SOCKET_DIR");
    const QByteArray port = printedSetting(settings, "VELTO_PG_PORT");
    const QByteArray password = printedSetting(settings, "VELTO_PG_PASSWORD");
    if (socketDir.isEmpty() || port.isEmpty() || password.isEmpty()) {
        fail(u"the shared cluster's settings are missing"_s);
    }
    // A copy of the migrated database, which nobody else connects to; the copy is this
    // executable's alone and goes with the cluster at the end of the run.
    const QString database = u"velto_"_s + QUuid::createUuid().toString(QUuid::Id128);
    QProcess psql;
    psql.setProcessChannelMode(QProcess::SeparateChannels);
    // The session is opened on template1 because PostgreSQL refuses to copy a database that has
    // other connections, and one to postgres would be in the way. -X keeps a personal psqlrc from
    // changing the outcome. The name is "velto_" and 32 hexadecimal digits without dashes, so it
    // needs no quoting in the statement.
    psql.start(u"psql"_s, {u"-X"_s, u"-q"_s, u"-h"_s, QString::fromUtf8(socketDir), u"-p"_s, QString::fromUtf8(port),
                           u"-U"_s, u"postgres"_s, u"-d"_s, u"template1"_s, u"-v"_s, u"ON_ERROR_STOP=1"_s, u"-c"_s,
                           u"create database %1 template postgres"_s.arg(database)});
    if (!psql.waitForFinished(kClusterStartMs) || psql.exitStatus() != QProcess::NormalExit || psql.exitCode() != 0) {
        fail(u"no database was made in the shared cluster: "_s + QString::fromUtf8(psql.readAllStandardError()));
    }
    m_databaseUrl = "postgresql://postgres:" + password + "@127.0.0.1:" + port + '/' + database.toLatin1();
}

// The gateway goes first, since it works on the database the cluster serves. Clearing the folder
// afterwards makes a second call do nothing.
void LocalBackend::stop()
{
    m_gateway.reset();
    if (!m_clusterDir.isEmpty()) {
        QProcess::execute(localbaseScript(u"stop"_s), {m_clusterDir});
        m_clusterDir.clear();
    }
}

HttpCall LocalBackend::call(const QByteArray &method, const QString &path, const QByteArray &bearer,
                            const QByteArray &body) const
{
    return m_gateway->call(method, path, bearer, body);
}

HttpCall LocalBackend::serviceCall(const QByteArray &method, const QString &path, const QByteArray &body) const
{
    return m_gateway->serviceCall(method, path, body);
}

std::unique_ptr<backend::SupabaseClient>
LocalBackend::client(const QString &sessionFolder, backend::SupabaseOptions options, const QUrl &address) const
{
    // Folder and backing are set over whatever `options` brought, so a caller cannot choose
    // another place for the session through them.
    options.sessionFolder = sessionFolder;
    options.sessionBacking = backend::SessionStore::Backing::fileOnly;
    return std::make_unique<backend::SupabaseClient>(address.isEmpty() ? url() : address, QString::fromUtf8(anonKey()),
                                                     std::move(options));
}

// The order matters: the account has to exist before its address can be confirmed, and the
// password sign-in follows the confirmation. The statuses are checked only after all three replies
// are in, so the error carries the bodies of every step and shows which was refused first.
BackendUser LocalBackend::createUser(const QJsonObject &metadata)
{
    BackendUser user{.id = {},
                     .email = u"user-%1@example.test"_s.arg(QUuid::createUuid().toString(QUuid::Id128)),
                     .password = u"correct horse battery"_s,
                     .accessToken = {},
                     .refreshToken = {}};
    const QJsonObject credentials{{u"email"_s, user.email}, {u"password"_s, user.password}};
    // Only the sign-up carries the metadata, under "data"; the sign-in sends the bare address and
    // password.
    QJsonObject signUp = credentials;
    signUp.insert(u"data"_s, metadata);
    const auto json = [](const QJsonObject &object) { return QJsonDocument(object).toJson(QJsonDocument::Compact); };

    const HttpReply signedUp = sendAndWait(call("POST", u"/auth/v1/signup"_s, {}, json(signUp)));
    const HttpReply confirmed = control(u"confirm"_s, {{u"email"_s, user.email}});
    const HttpReply signedIn =
        sendAndWait(call("POST", u"/auth/v1/token?grant_type=password"_s, {}, json(credentials)));
    if (signedUp.status != 200 || confirmed.status != 200 || signedIn.status != 200) {
        fail(u"could not make a user: "_s + QString::fromUtf8(signedUp.body + confirmed.body + signedIn.body));
    }
    const QJsonObject session = signedIn.json().toObject();
    user.id = session.value(u"user"_s).toObject().value(u"id"_s).toString();
    user.accessToken = session.value(u"access_token"_s).toString().toUtf8();
    user.refreshToken = session.value(u"refresh_token"_s).toString().toUtf8();
    return user;
}

// An empty object sends no body at all rather than "{}", which suits a GET. The status is left to
// the caller: a refused control does not throw here.
HttpReply LocalBackend::control(const QString &name, const QJsonObject &body, const QByteArray &method)
{
    return sendAndWait(serviceCall(method, u"/_test/"_s + name,
                                   body.isEmpty() ? QByteArray() : QJsonDocument(body).toJson(QJsonDocument::Compact)));
}

QStringList LocalBackend::joinedChannels(const QString &userId)
{
    const HttpReply listed = control(u"realtime-channels"_s, {}, "GET");
    if (listed.status != 200)
        fail(u"the joined channels are not listed: "_s + QString::fromUtf8(listed.body));
    QStringList topics;
    for (const QJsonValue &channel : listed.json()[u"channels"_s].toArray()) {
        // The gateway lists the channels of all users, so others are skipped; a user without a
        // channel gets an empty list.
        if (channel[u"user_id"_s] == userId)
            topics.append(channel[u"topic"_s].toString());
    }
    return topics;
}

} // namespace velto::test
