#pragma once

#include "identity_resolver.h"
#include "pg_connection.h"
#include "pg_listener.h"
#include "published_tables.h"
#include "realtime_connection.h"
#include "realtime_handler.h"

#include <QList>
#include <QObject>

namespace velto::gateway {

// /realtime/v1/websocket: the row changes of the published tables, pushed to each connection's
// channels as far as row-level security lets their identities see the rows. The database
// queues the changes (backend/localbase/shim/after/) and notifies; this service takes the queue.
class RealtimeService : public QObject, public RealtimeHandler
{
    Q_OBJECT

public:
    // conninfo: how to reach the cluster as its owner.
    RealtimeService(const QByteArray &conninfo, const IdentityResolver &identities, QObject *parent = nullptr);

    // Connects, reads the published tables and drops changes queued before; false with
    // errorMessage() when that fails.
    [[nodiscard]] bool start();
    [[nodiscard]] QString errorMessage() const { return m_error; }

    void acceptConnection(std::unique_ptr<QWebSocket> socket) override;
    int dropConnections() override;

private:
    void deliverChanges();

    PgConnection m_database;
    PgListener m_listener;
    const IdentityResolver &m_identities;
    PublishedTables m_tables;
    QList<RealtimeConnection *> m_connections;
    QString m_error;
};

} // namespace velto::gateway
