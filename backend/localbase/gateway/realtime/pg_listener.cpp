/*
 * Keeps one libpq connection listening on a channel and turns what arrives into a Qt signal. A
 * socket notifier wakes readInput() when the server sends something; a failed read leads to
 * reconnect(), and a one-second timer repeats that for as long as listen() fails. PQexec and
 * PQreset block, so the owning thread's event loop stands still while they run.
 */
#include "pg_listener.h"

#include "pg_connection.h"
#include "realtime_log.h"

#include <libpq-fe.h>

#include <chrono>

namespace velto::gateway {

using namespace std::chrono_literals;

PgListener::PgListener(const QByteArray &conninfo, const QByteArray &applicationName, const QByteArray &channel,
                       QObject *parent)
    : QObject(parent), m_connection(openPgConnection(conninfo, applicationName)), m_channel(channel)
{
    m_reconnectTimer.setSingleShot(true);
    m_reconnectTimer.setInterval(1s);
    connect(&m_reconnectTimer, &QTimer::timeout, this, &PgListener::reconnect);
    if (!listen()) {
        qCWarning(lcRealtime) << "cannot listen for changes yet:" << errorMessage();
        m_reconnectTimer.start();
    }
}

PgListener::~PgListener()
{
    // The notifier goes first, because PQfinish closes the socket it watches.
    m_notifier.reset();
    PQfinish(m_connection);
}

QString PgListener::errorMessage() const
{
    return QString::fromUtf8(PQerrorMessage(m_connection)).trimmed();
}

bool PgListener::listen()
{
    if (PQstatus(m_connection) != CONNECTION_OK) {
        return false;
    }
    // LISTEN takes no parameters, so the name is pasted in unquoted, and PostgreSQL folds it to
    // lower case.
    PGresult *result = PQexec(m_connection, QByteArray("LISTEN " + m_channel).constData());
    const bool listening = PQresultStatus(result) == PGRES_COMMAND_OK;
    PQclear(result);
    if (!listening) {
        return false;
    }
    // Made anew after each successful LISTEN, since a reset connection may have another socket.
    m_notifier = std::make_unique<QSocketNotifier>(qintptr(PQsocket(m_connection)), QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &PgListener::readInput);
    return true;
}

void PgListener::readInput()
{
    if (PQconsumeInput(m_connection) == 0) {
        qCWarning(lcRealtime) << "lost the notification connection:" << errorMessage();
        // The notifier is inside its own signal here.
        m_notifier->setEnabled(false);
        m_notifier.release()->deleteLater();
        reconnect();
        return;
    }
    bool arrived = false;
    // Drains all that is queued, so three waiting notifications give one notified(); their
    // payloads are freed unread.
    while (PGnotify *notification = PQnotifies(m_connection)) {
        PQfreemem(notification);
        arrived = true;
    }
    if (arrived) {
        Q_EMIT notified();
    }
}

void PgListener::reconnect()
{
    PQreset(m_connection);
    if (listen()) {
        Q_EMIT notified();
        return;
    }
    qCWarning(lcRealtime) << "cannot listen again yet:" << errorMessage();
    m_reconnectTimer.start();
}

} // namespace velto::gateway
