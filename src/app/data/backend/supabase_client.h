#pragma once

#include "auth_client.h"
#include "backend_client.h"
#include "base/qt_scheduler.h"
#include "base/value_stream.h"
#include "functions_client.h"
#include "paged_read.h"
#include "postgrest_query.h"
#include "realtime_client.h"
#include "session_store.h"
#include "storage_client.h"
#include "table_change_stream.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <memory>

namespace velto::backend {

struct SupabaseOptions {
    BackendTimeouts timeouts;
    AuthTiming auth;
    RealtimeTiming realtime;
    QString sessionFolder; // empty: the application data folder
    SessionStore::Backing sessionBacking = SessionStore::Backing::keychainOrFile;
    // Every timer of the client and the clock its sessions are dated by.
    std::shared_ptr<Scheduler> scheduler = std::make_shared<QtScheduler>();
};

// The program's one client of its backend project: authentication, tables and procedures,
// change streams and channels, file storage and server functions, all over one HTTP client
// and one realtime socket, acting for the signed-in user.
class SupabaseClient : public QObject
{
    Q_OBJECT

public:
    SupabaseClient(const QUrl &projectUrl, const QString &apiKey, SupabaseOptions options = {},
                   QObject *parent = nullptr);
    ~SupabaseClient() override;

    // Restores the stored session; asks nothing of the network.
    [[nodiscard]] QCoro::Task<> initialize();

    [[nodiscard]] BackendClient &http() { return m_http; }
    [[nodiscard]] AuthClient &auth() { return m_auth; }
    [[nodiscard]] RealtimeClient &realtime() { return m_realtime; }
    [[nodiscard]] StorageClient &storage() { return m_storage; }
    [[nodiscard]] FunctionsClient &functions() { return m_functions; }

    [[nodiscard]] PostgrestQuery from(const QString &table) { return PostgrestQuery(m_http, table); }
    [[nodiscard]] QCoro::Task<QJsonValue> rpc(const QString &name, const QJsonObject &params = {});
    // Every row of a procedure that returns a set, read page by page (readAllProcedureRows): its
    // own order must end with `keyColumns`.
    [[nodiscard]] QCoro::Task<QJsonArray> rpcRows(const QString &name, const QJsonObject &params,
                                                  const QStringList &keyColumns);

    // A change stream of the table's rows; see TableChangeStream.
    [[nodiscard]] ListStream<QJsonObject> watchTable(TableStreamSpec spec);

private:
    // First, so that it outlives the parts below, which time themselves by it.
    std::shared_ptr<Scheduler> m_scheduler;
    BackendClient m_http;
    AuthClient m_auth;
    RealtimeClient m_realtime;
    StorageClient m_storage;
    FunctionsClient m_functions;
};

} // namespace velto::backend
