#pragma once

#include <QByteArray>
#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>

#include <memory>

struct pg_conn;

namespace velto::gateway {

// A connection of its own that LISTENs on one notification channel and, from its thread's event
// loop, tells when notifications arrived. A lost connection is opened again, as often as it
// takes, and then counts as a notification, because some may have been missed meanwhile.
class PgListener : public QObject
{
    Q_OBJECT

public:
    // conninfo: a libpq connection string or URL; channel: a plain identifier.
    PgListener(const QByteArray &conninfo, const QByteArray &applicationName, const QByteArray &channel,
               QObject *parent = nullptr);
    ~PgListener() override;

Q_SIGNALS:
    void notified();

private:
    [[nodiscard]] QString errorMessage() const;
    bool listen();
    void readInput();
    void reconnect();

    pg_conn *m_connection = nullptr;
    QByteArray m_channel;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QTimer m_reconnectTimer;
};

} // namespace velto::gateway
