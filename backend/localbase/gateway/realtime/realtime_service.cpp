/*
 * Ties the client connections, which live on this object's thread, to a ChangeFanOut on a thread
 * of its own. start() loads the published tables, whose oids the fan-out needs, and then runs the
 * thread. Both sides share m_subscriptions: connections put their channels in, and the fan-out is
 * handed the same registry. Its results come back as signals that name connections by id, so those
 * for a connection already gone are dropped.
 */
#include "realtime_service.h"

#include "change_fan_out.h"
#include "pg_connection.h"
#include "realtime_log.h"

namespace velto::gateway {

using namespace Qt::Literals::StringLiterals;

// Shows warnings and worse by default; the qCInfo lines appear only when the category is turned
// up.
Q_LOGGING_CATEGORY(lcRealtime, "velto.localbase.realtime", QtWarningMsg)

RealtimeService::RealtimeService(const QByteArray &conninfo, const IdentityResolver &identities, QObject *parent)
    : QObject(parent), m_conninfo(conninfo), m_identities(identities)
{
}

RealtimeService::~RealtimeService()
{
    // The fan-out was given m_subscriptions, a member of this object, so its thread must have
    // ended before the members are destroyed. Both calls return at once if the thread never
    // started.
    m_fanOutThread.quit();
    m_fanOutThread.wait();
}

bool RealtimeService::start()
{
    PgConnection database(m_conninfo);
    if (!database.isOpen()) {
        m_error = u"realtime cannot reach the database: "_s + database.errorMessage();
        return false;
    }
    try {
        m_tables = PublishedTables::load(database);
        // Done before the fan-out's thread runs, so the delete cannot take changes away while it
        // works through them.
        database.exec("delete from localbase_realtime.changes"_ba);
    } catch (const PgException &exception) {
        m_error = u"realtime needs backend/localbase/shim/after/ applied: "_s + exception.error().message;
        return false;
    }
    // Lives on the fan-out thread, and is deleted there as the thread ends.
    auto *fanOut = new ChangeFanOut(m_conninfo, m_subscriptions, m_tables.oids());
    // An object with a parent cannot change threads, so it was made without one. Signals between
    // the two threads are queued: start() runs over there, sendChanges() and endChannels() here.
    fanOut->moveToThread(&m_fanOutThread);
    connect(&m_fanOutThread, &QThread::started, fanOut, &ChangeFanOut::start);
    connect(&m_fanOutThread, &QThread::finished, fanOut, &QObject::deleteLater);
    connect(fanOut, &ChangeFanOut::delivered, this, &RealtimeService::sendChanges);
    connect(fanOut, &ChangeFanOut::missed, this, &RealtimeService::endChannels);
    m_fanOutThread.start();
    return true;
}

void RealtimeService::acceptConnection(std::unique_ptr<QWebSocket> socket)
{
    // Ids count up from 1 and are not used again, so a late result cannot reach a newer
    // connection.
    const quint64 id = ++m_lastConnectionId;
    auto *connection = new RealtimeConnection(std::move(socket), id, m_identities, m_tables, m_subscriptions, this);
    m_connections.insert(id, connection);
    connect(connection, &RealtimeConnection::closed, this, [this, id, connection] {
        m_subscriptions.removeConnection(id);
        m_connections.remove(id);
        // The connection is still emitting closed() here, so it must not be deleted on the spot.
        connection->deleteLater();
    });
}

int RealtimeService::dropConnections()
{
    // Copied: each dropped connection leaves the table as it reports its closing.
    const QList<RealtimeConnection *> connections = m_connections.values();
    for (RealtimeConnection *connection : connections) {
        connection->drop();
    }
    return int(connections.size());
}

QList<JoinedChannel> RealtimeService::joinedChannels() const
{
    QList<JoinedChannel> channels;
    for (const ChannelSubscription &subscription : *m_subscriptions.snapshot()) {
        channels.append(JoinedChannel{subscription.topic, subscription.identity.userId()});
    }
    return channels;
}

void RealtimeService::sendChanges(const ConnectionFrames &frames)
{
    for (auto entry = frames.begin(); entry != frames.end(); ++entry) {
        // value() gives null for an id no longer in the table. A connection that is still there
        // then checks each frame's channel itself.
        if (RealtimeConnection *connection = m_connections.value(entry.key())) {
            connection->sendChanges(entry.value());
        }
    }
}

void RealtimeService::endChannels(const QList<ChannelKey> &channels, const QString &reason)
{
    for (const ChannelKey &key : channels) {
        // The connection may have closed while the signal was queued; if not, endChannel() ignores
        // a channel that has ended since.
        if (RealtimeConnection *connection = m_connections.value(key.connectionId)) {
            connection->endChannel(key.channelId, reason);
        }
    }
}

} // namespace velto::gateway
