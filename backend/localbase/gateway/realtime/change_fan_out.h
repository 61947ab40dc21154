#pragma once

#include "change_views.h"
#include "channel_frame.h"
#include "pg_connection.h"
#include "pg_listener.h"
#include "row_change.h"
#include "subscription_registry.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <optional>

namespace velto::gateway {

// Works through the database's queue of row changes on a thread of its own, with database
// connections of its own, so that no request waits for it: a batch at a time, oldest first,
// each batch judged once per identity, its frames handed on before the next batch is taken. A
// batch is read and judged for the channels there are in one round trip to the database. A
// change leaves the queue only once it is handed on; a batch that keeps failing is given up, and
// the channels that wanted it are told, which makes their clients read again.
class ChangeFanOut : public QObject
{
    Q_OBJECT

public:
    // Names its connections in pg_stat_activity.
    static constexpr const char *applicationName = "velto-localbase realtime";

    // stagedTables: the oids of the published tables with a stage.
    ChangeFanOut(const QByteArray &conninfo, const SubscriptionRegistry &subscriptions, QList<qint64> stagedTables);

    // Connects and starts listening; runs on the fan-out's thread.
    void start();

Q_SIGNALS:
    void delivered(const ConnectionFrames &frames);
    // These channels missed changes that could not be fanned out.
    void missed(const QList<ChannelKey> &channels, const QString &reason);

private:
    void scheduleStep();
    void step();
    [[nodiscard]] QList<RowChange> readAndJudge(std::optional<ChangeViews> &views);
    [[nodiscard]] QList<RowChange> read();
    void retryAfterFailure(const QList<RowChange> &batch, bool connectionLost);
    void fanOut(const QList<RowChange> &batch, std::optional<ChangeViews> views);
    void giveUp(const QList<RowChange> &batch);
    void handOn(const QList<RowChange> &batch);
    void removeHandedOn();

    QByteArray m_conninfo;
    const SubscriptionRegistry &m_subscriptions;
    QList<qint64> m_stagedTables;
    std::optional<PgConnection> m_database;
    std::unique_ptr<PgListener> m_listener;
    std::unique_ptr<QTimer> m_retryTimer;
    QList<qint64> m_handedOn; // ids of changes handed on and still to be removed from the queue
    int m_failedSteps = 0;    // in a row, for the retry delay
    int m_refusedTries = 0;   // of the current batch, by a database that answers
    bool m_stepScheduled = false;
};

} // namespace velto::gateway
