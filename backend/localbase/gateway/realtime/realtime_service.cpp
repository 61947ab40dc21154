#include "realtime_service.h"

#include "change_views.h"
#include "realtime_log.h"
#include "row_change.h"

namespace velto::gateway {

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcRealtime, "velto.localbase.realtime", QtWarningMsg)

RealtimeService::RealtimeService(const QByteArray &conninfo, const IdentityResolver &identities, QObject *parent)
    : QObject(parent), m_database(conninfo), m_listener(conninfo, "localbase_realtime"_ba), m_identities(identities)
{
    connect(&m_listener, &PgListener::notified, this, &RealtimeService::deliverChanges);
}

bool RealtimeService::start()
{
    if (!m_database.isOpen() || !m_listener.isListening()) {
        m_error = u"realtime cannot reach the database: "_s +
                  (m_database.isOpen() ? m_listener.errorMessage() : m_database.errorMessage());
        return false;
    }
    try {
        m_tables = PublishedTables::load(m_database);
        m_database.exec("delete from localbase_realtime.changes"_ba);
    } catch (const PgException &exception) {
        m_error = u"realtime needs backend/localbase/shim/after/ applied: "_s + exception.error().message;
        return false;
    }
    return true;
}

void RealtimeService::acceptConnection(std::unique_ptr<QWebSocket> socket)
{
    auto *connection = new RealtimeConnection(std::move(socket), m_identities, m_tables, this);
    m_connections.append(connection);
    connect(connection, &RealtimeConnection::closed, this, [this, connection] {
        m_connections.removeOne(connection);
        connection->deleteLater();
    });
}

int RealtimeService::dropConnections()
{
    // Copied: each dropped connection leaves the list as it reports its closing.
    const QList<RealtimeConnection *> connections = m_connections;
    for (RealtimeConnection *connection : connections) {
        connection->drop();
    }
    return int(connections.size());
}

void RealtimeService::deliverChanges()
{
    QList<RowChange> changes;
    try {
        changes = takeRowChanges(m_database);
    } catch (const PgException &exception) {
        qCWarning(lcRealtime) << "cannot take the queued changes:" << exception.what();
        return;
    }
    // Connections only go later (deleteLater), so a copy stays valid while sending.
    const QList<RealtimeConnection *> connections = m_connections;
    for (const RowChange &change : changes) {
        ChangeViews views(m_database, change);
        for (RealtimeConnection *connection : connections) {
            connection->deliver(change, views);
        }
    }
}

} // namespace velto::gateway
