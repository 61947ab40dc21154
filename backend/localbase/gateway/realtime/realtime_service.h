#pragma once

#include "channel_frame.h"
#include "identity_resolver.h"
#include "published_tables.h"
#include "realtime_connection.h"
#include "realtime_handler.h"
#include "subscription_registry.h"

#include <QHash>
#include <QObject>
#include <QThread>

namespace velto::gateway {

// /realtime/v1/websocket: the row changes of the published tables, pushed to each connection's
// channels as far as row-level security lets their identities see the rows. The database
// queues the changes (backend/localbase/shim/after/) and notifies; a fan-out on a thread of its
// own works through the queue and hands the frames back to the connections, which live and
// write on this object's thread.
class RealtimeService : public QObject, public RealtimeHandler
{
    Q_OBJECT

public:
    // conninfo: how to reach the cluster as its owner.
    RealtimeService(const QByteArray &conninfo, const IdentityResolver &identities, QObject *parent = nullptr);
    ~RealtimeService() override;

    // Reads the published tables, drops changes queued before and starts the fan-out; false
    // with errorMessage() when the database cannot be reached or lacks the realtime shim.
    [[nodiscard]] bool start();
    [[nodiscard]] QString errorMessage() const { return m_error; }

    void acceptConnection(std::unique_ptr<QWebSocket> socket) override;
    int dropConnections() override;
    [[nodiscard]] QList<JoinedChannel> joinedChannels() const override;

private:
    void sendChanges(const ConnectionFrames &frames);
    void endChannels(const QList<ChannelKey> &channels, const QString &reason);

    QByteArray m_conninfo;
    const IdentityResolver &m_identities;
    PublishedTables m_tables;
    SubscriptionRegistry m_subscriptions;
    QHash<quint64, RealtimeConnection *> m_connections;
    quint64 m_lastConnectionId = 0;
    QThread m_fanOutThread;
    QString m_error;
};

} // namespace velto::gateway
