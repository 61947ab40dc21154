/*
 * Builds the backend client from parts that share one HTTP client and stand beside one realtime
 * socket. Both take their access token from the auth part; since that part is itself built on the
 * HTTP client, the constructor's body ties them together afterwards. Procedure calls and table
 * streams are passed on to helpers that work over these same parts.
 */
#include "supabase_client.h"

#include "base/app_paths.h"

namespace velto::backend {

namespace {

SessionStore makeStore(const QUrl &projectUrl, const SupabaseOptions &options)
{
    const QString folder = options.sessionFolder.isEmpty() ? appDataFolder() : options.sessionFolder;
    const QString project =
        projectUrl.host() + (projectUrl.port() > 0 ? u'-' + QString::number(projectUrl.port()) : QString());
    return SessionStore(folder, project, options.scheduler->clock(), options.sessionBacking);
}

} // namespace

SupabaseClient::SupabaseClient(const QUrl &projectUrl, const QString &apiKey, SupabaseOptions options, QObject *parent)
    : QObject(parent), m_scheduler(options.scheduler), m_http(projectUrl, apiKey, options.timeouts),
      m_auth(m_http, makeStore(projectUrl, options), *m_scheduler, options.auth),
      m_realtime(projectUrl, apiKey, *m_scheduler, options.realtime), m_storage(m_http), m_functions(m_http)
{
    m_http.setAccessTokenSource(&m_auth);
    m_realtime.setAccessTokenSource(&m_auth);
    connect(&m_auth, &AuthClient::authChanged, this, [this](const AuthChange &change) {
        if (change.event == AuthEvent::tokenRefreshed && change.session)
            m_realtime.pushAccessToken(change.session->accessToken);
    });
}

SupabaseClient::~SupabaseClient()
{
    // Requests still waiting resume now with a failure, while every part they may come back to
    // is still whole.
    m_http.close();
    // The streams leave their channels, which the realtime client below must still hold.
    qDeleteAll(findChildren<TableChangeStream *>(Qt::FindDirectChildrenOnly));
}

QCoro::Task<> SupabaseClient::initialize()
{
    co_await m_auth.restore();
}

QCoro::Task<QJsonValue> SupabaseClient::rpc(const QString &name, const QJsonObject &params)
{
    return callProcedure(m_http, name, params);
}

QCoro::Task<QJsonArray> SupabaseClient::rpcRows(const QString &name, const QJsonObject &params,
                                                const QStringList &keyColumns)
{
    return readAllProcedureRows(m_http, name, params, keyColumns);
}

// The new stream is a child of this client and lives until the destructor deletes it, so each call
// adds one. It joins its channel only once somebody listens.
ListStream<QJsonObject> SupabaseClient::watchTable(TableStreamSpec spec)
{
    auto *stream = new TableChangeStream(m_http, m_realtime, std::move(spec), this);
    return stream->stream();
}

} // namespace velto::backend
