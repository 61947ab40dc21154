#include "change_fan_out.h"

#include "change_views.h"
#include "phoenix_message.h"
#include "realtime_log.h"

#include <QJsonObject>

#include <algorithm>
#include <chrono>

namespace velto::gateway {

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Large enough that the per-batch queries cost little per change, small enough that the first
// changes of a bulk reach subscribers at once.
constexpr int batchSize = 500;
// A batch whose statements fail while the database answers is given up after this many tries.
constexpr int triesPerBatch = 3;
constexpr std::chrono::milliseconds firstRetryDelay = 10ms;
constexpr std::chrono::milliseconds longestRetryDelay = 2s;

// The connection broke or the server ended it; the next statement connects again.
bool lostConnection(const PgError &error)
{
    return error.sqlState.startsWith("08") || error.sqlState.startsWith("57P");
}

std::chrono::milliseconds retryDelay(int failedSteps)
{
    return std::min(longestRetryDelay, firstRetryDelay * (1 << std::min(failedSteps - 1, 8)));
}

QJsonObject changePayload(const RowChange &change, const QJsonArray &columns, const QJsonArray &ids)
{
    QJsonObject data{
        {u"schema"_s, change.schema}, {u"table"_s, change.table}, {u"commit_timestamp"_s, change.commitTimestamp},
        {u"type"_s, change.type},     {u"columns"_s, columns},    {u"errors"_s, QJsonValue::Null}};
    if (change.type != u"DELETE") {
        data.insert(u"record"_s, change.record);
    }
    if (change.type != u"INSERT") {
        data.insert(u"old_record"_s, change.oldRecord);
    }
    return QJsonObject{{u"data"_s, data}, {u"ids"_s, ids}};
}

} // namespace

ChangeFanOut::ChangeFanOut(const QByteArray &conninfo, const SubscriptionRegistry &subscriptions,
                           QHash<qint64, QByteArray> stages)
    : m_conninfo(conninfo), m_subscriptions(subscriptions), m_stages(std::move(stages))
{
}

void ChangeFanOut::start()
{
    m_database.emplace(m_conninfo, applicationName);
    m_retryTimer = std::make_unique<QTimer>();
    m_retryTimer->setSingleShot(true);
    connect(m_retryTimer.get(), &QTimer::timeout, this, &ChangeFanOut::step);
    m_listener = std::make_unique<PgListener>(m_conninfo, applicationName, "localbase_realtime"_ba);
    connect(m_listener.get(), &PgListener::notified, this, &ChangeFanOut::scheduleStep);
    // Changes may have come before the listener listened.
    scheduleStep();
}

void ChangeFanOut::scheduleStep()
{
    // A pending retry comes on its own; meanwhile the database is failing.
    if (m_stepScheduled || m_retryTimer->isActive()) {
        return;
    }
    m_stepScheduled = true;
    // Through the event loop, so that notifications are read between batches.
    QMetaObject::invokeMethod(this, &ChangeFanOut::step, Qt::QueuedConnection);
}

void ChangeFanOut::step()
{
    m_stepScheduled = false;
    QList<RowChange> batch;
    try {
        // The removal and the read travel together, one transaction: a failed read keeps both.
        QList<PgStatement> statements;
        if (!m_handedOn.isEmpty()) {
            statements.append(removeRowChanges(m_handedOn));
        }
        statements.append(oldestRowChanges(batchSize));
        batch = rowChangesOf(m_database->execAll(statements).back());
        m_handedOn.clear();
        if (!batch.isEmpty()) {
            fanOut(batch);
        }
    } catch (const PgException &exception) {
        qCWarning(lcRealtime) << "cannot fan out the queued changes:" << exception.what();
        retryAfterFailure(batch, lostConnection(exception.error()));
        return;
    }
    m_failedSteps = 0;
    m_refusedTries = 0;
    if (!batch.isEmpty()) {
        scheduleStep();
    }
}

void ChangeFanOut::retryAfterFailure(const QList<RowChange> &batch, bool connectionLost)
{
    ++m_failedSteps;
    // After a lost connection the batch is still queued and the next try connects again.
    if (!batch.isEmpty() && !connectionLost && ++m_refusedTries >= triesPerBatch) {
        giveUp(batch);
    }
    m_retryTimer->start(retryDelay(m_failedSteps));
}

void ChangeFanOut::fanOut(const QList<RowChange> &batch)
{
    // Taken after the batch, so that a channel joined before a change's commit is in it.
    const SubscriptionRegistry::Snapshot subscriptions = m_subscriptions.snapshot();
    // Who wants which change comes first, so that only their identities are judged.
    struct Wanted {
        const RowChange *change;
        const ChannelSubscription *subscription;
        QJsonArray ids;
    };
    QList<Wanted> wanted;
    QList<Identity> identities;
    for (const RowChange &change : batch) {
        for (const ChannelSubscription &subscription : *subscriptions) {
            // An expired channel gets nothing more; its connection ends it.
            if (subscription.tokenExpired()) {
                continue;
            }
            QJsonArray ids = subscription.matchingIds(change);
            if (!ids.isEmpty()) {
                wanted.append(Wanted{.change = &change, .subscription = &subscription, .ids = std::move(ids)});
                identities.append(subscription.identity);
            }
        }
    }
    if (wanted.isEmpty()) {
        handOn(batch);
        return;
    }
    const ChangeViews views(*m_database, m_stages, batch, identities);
    ConnectionFrames frames;
    for (const Wanted &each : std::as_const(wanted)) {
        const ChannelSubscription &subscription = *each.subscription;
        const std::optional<QJsonArray> columns = views.columnsFor(subscription.identity, *each.change);
        if (!columns) {
            continue;
        }
        const PhoenixMessage message{.topic = subscription.topic,
                                     .event = u"postgres_changes"_s,
                                     .payload = changePayload(*each.change, *columns, each.ids),
                                     .ref = QJsonValue::Null};
        frames[subscription.key.connectionId].append(
            ChannelFrame{.channelId = subscription.key.channelId, .text = QString::fromUtf8(message.toJson())});
    }
    handOn(batch);
    if (!frames.isEmpty()) {
        Q_EMIT delivered(frames);
    }
}

void ChangeFanOut::giveUp(const QList<RowChange> &batch)
{
    m_refusedTries = 0;
    QList<ChannelKey> missing;
    for (const ChannelSubscription &subscription : *m_subscriptions.snapshot()) {
        if (std::any_of(batch.begin(), batch.end(),
                        [&](const RowChange &change) { return !subscription.matchingIds(change).isEmpty(); })) {
            missing.append(subscription.key);
        }
    }
    qCWarning(lcRealtime) << "gave up" << batch.size() << "changes; telling" << missing.size() << "channels";
    handOn(batch);
    if (!missing.isEmpty()) {
        Q_EMIT missed(missing, u"Changes could not be delivered; read them again"_s);
    }
}

void ChangeFanOut::handOn(const QList<RowChange> &batch)
{
    for (const RowChange &change : batch) {
        m_handedOn.append(change.id);
    }
}

} // namespace velto::gateway
