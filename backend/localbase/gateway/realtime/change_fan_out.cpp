#include "change_fan_out.h"

#include "pg_transaction.h"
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
                           QList<qint64> stagedTables)
    : m_conninfo(conninfo), m_subscriptions(subscriptions), m_stagedTables(std::move(stagedTables))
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
        std::optional<ChangeViews> views;
        // After a failure the batch is read on its own, so that one that cannot be judged is known
        // and, after its tries, given up.
        batch = m_failedSteps == 0 ? readAndJudge(views) : read();
        if (!batch.isEmpty()) {
            fanOut(batch, std::move(views));
        }
    } catch (const PgException &exception) {
        qCWarning(lcRealtime) << "cannot fan out the queued changes:" << exception.what();
        retryAfterFailure(batch, lostConnection(exception.error()));
        return;
    }
    m_failedSteps = 0;
    m_refusedTries = 0;
    // A full batch may have more behind it. A change that was not in a smaller one was committed
    // after it was read, and its notification wakes the next step.
    if (batch.size() == batchSize) {
        scheduleStep();
    } else {
        removeHandedOn();
    }
}

void ChangeFanOut::removeHandedOn()
{
    if (m_handedOn.isEmpty()) {
        return;
    }
    // Now, after the frames went, rather than as part of the next change's round trip.
    try {
        m_database->execAll({removeRowChanges(m_handedOn)});
        m_handedOn.clear();
    } catch (const PgException &exception) {
        // The next step removes them; until then its reads leave them out.
        qCWarning(lcRealtime) << "cannot remove the changes sent on yet:" << exception.what();
    }
}

QList<RowChange> ChangeFanOut::readAndJudge(std::optional<ChangeViews> &views)
{
    // Judged ahead for every channel there is now; fanOut judges those joined meanwhile. The
    // staging reads the queue as the read does: one snapshot, for the transaction is a repeatable
    // read.
    QList<Identity> identities;
    for (const ChannelSubscription &subscription : *m_subscriptions.snapshot()) {
        if (!subscription.tokenExpired()) {
            identities.append(subscription.identity);
        }
    }
    QList<PgStatement> statements{{"begin isolation level repeatable read"_ba, {}},
                                  oldestRowChanges(batchSize, m_handedOn)};
    const ChangeViews::Judging judging = ChangeViews::judging(identities, m_stagedTables);
    if (!judging.statements.isEmpty()) {
        statements.append(ChangeViews::stagingOldest(batchSize, m_handedOn));
    }
    const qsizetype judgedFrom = statements.size();
    statements.append(judging.statements);
    statements.append({"rollback"_ba, {}});
    // After the rollback, so that the removal is committed on its own.
    if (!m_handedOn.isEmpty()) {
        statements.append(removeRowChanges(m_handedOn));
    }
    std::vector<PgResult> results;
    try {
        results = m_database->execAll(statements);
    } catch (const PgException &) {
        rollBack(*m_database);
        throw;
    }
    m_handedOn.clear();
    views.emplace(results, judgedFrom, judging);
    return rowChangesOf(results[1]);
}

QList<RowChange> ChangeFanOut::read()
{
    // The removal and the read travel together, one transaction: a failed read keeps both.
    QList<PgStatement> statements;
    if (!m_handedOn.isEmpty()) {
        statements.append(removeRowChanges(m_handedOn));
    }
    statements.append(oldestRowChanges(batchSize, {}));
    QList<RowChange> batch = rowChangesOf(m_database->execAll(statements).back());
    m_handedOn.clear();
    return batch;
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

void ChangeFanOut::fanOut(const QList<RowChange> &batch, std::optional<ChangeViews> views)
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
    // A channel joined, or given another identity, after the judging ahead is judged now.
    if (!views || !std::all_of(identities.cbegin(), identities.cend(),
                               [&](const Identity &identity) { return views->judged(identity); })) {
        views.emplace(*m_database, batch, identities);
    }
    ConnectionFrames frames;
    for (const Wanted &each : std::as_const(wanted)) {
        const ChannelSubscription &subscription = *each.subscription;
        const std::optional<QJsonArray> columns = views->columnsFor(subscription.identity, *each.change);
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
