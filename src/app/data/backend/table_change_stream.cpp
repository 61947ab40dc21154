#include "table_change_stream.h"
#include "base/task_launcher.h"
#include "paged_read.h"
#include "postgrest_query.h"

#include <QJsonArray>

using namespace Qt::Literals::StringLiterals;

namespace velto::backend {

namespace {

quint64 nextChannelNumber()
{
    static quint64 number = 0;
    return ++number;
}

std::exception_ptr streamError(BackendFailure failure, const QString &message)
{
    return std::make_exception_ptr(BackendError(BackendApi::realtime, failure, message));
}

} // namespace

TableChangeStream::TableChangeStream(BackendClient &http, RealtimeClient &realtime, TableStreamSpec spec,
                                     QObject *parent)
    : QObject(parent), m_http(http), m_realtime(realtime), m_spec(std::move(spec)),
      m_rows(m_spec.order, m_spec.keyColumns, m_spec.filter)
{
    m_source.onActivityChanged([guard = QPointer(this)](bool active) {
        if (!guard)
            return;
        if (active)
            guard->start();
        else
            guard->stop();
    });
}

TableChangeStream::~TableChangeStream()
{
    m_source.onActivityChanged({});
    stop();
}

void TableChangeStream::start()
{
    if (m_channel)
        return;
    m_channel = m_realtime.channel(u"table-%1-%2"_s.arg(m_spec.table).arg(nextChannelNumber()));
    PostgresChangesFilter filter{.table = m_spec.table};
    if (m_spec.filter)
        filter.filter = eqFilter(m_spec.filter->column, m_spec.filter->value);
    m_channel->onPostgresChanges(filter, [this](const PostgresChange &change) { onChange(change); });
    connect(m_channel, &RealtimeChannel::statusChanged, this, &TableChangeStream::onStatus);
    m_channel->subscribe();
}

void TableChangeStream::stop()
{
    ++m_generation;
    m_reading = false;
    m_haveRows = false;
    m_rows.clear();
    m_heldBack.clear();
    // The list follows no change from here on. Kept for a later subscriber, it would be stale,
    // and a stream nobody listens to again would hold it as long as the client lives.
    m_source.forget();
    if (m_channel)
        m_realtime.removeChannel(m_channel);
    m_channel.clear();
}

void TableChangeStream::onStatus(ChannelStatus status, const QString &detail)
{
    if (status == ChannelStatus::subscribed) {
        // Changes may have been missed while the channel was down: the list is read anew.
        startRead();
        return;
    }
    ++m_generation;
    m_reading = false;
    m_haveRows = false;
    m_source.addError(streamError(BackendFailure::channel, detail));
}

void TableChangeStream::onChange(const PostgresChange &change)
{
    if (m_reading) {
        m_heldBack.append(change);
        return;
    }
    if (!m_haveRows) {
        // No good list to merge into after a failed read: read again.
        startRead();
        return;
    }
    const quint64 held = m_rows.revision();
    if (!m_rows.apply(change)) {
        m_source.addError(streamError(BackendFailure::badReply, u"A changed row lacks its key"_s));
        return;
    }
    // A change the list already holds (say, a write of ours read before its report came) would
    // only hand every subscriber the same list again.
    if (m_rows.revision() != held)
        publish();
}

void TableChangeStream::startRead()
{
    m_reading = true;
    m_heldBack.clear();
    launchTask(read(++m_generation));
}

QCoro::Task<> TableChangeStream::read(quint64 generation)
{
    const QPointer guard(this);
    PostgrestQuery query(m_http, m_spec.table);
    query.select(u"*"_s);
    if (m_spec.filter)
        query.eq(m_spec.filter->column, m_spec.filter->value);
    std::exception_ptr failure;
    std::optional<KeyedRead> rows;
    try {
        rows = co_await readKeyedRows(query, m_rows.keying());
    } catch (...) {
        failure = std::current_exception();
    }
    if (!guard || generation != m_generation)
        co_return;
    m_reading = false;
    if (failure) {
        m_source.addError(failure);
        co_return;
    }
    if (!m_rows.reset(std::move(*rows))) {
        m_source.addError(streamError(BackendFailure::badReply, u"A row lacks its key"_s));
        co_return;
    }
    m_haveRows = true;
    const QList<PostgresChange> heldBack = std::exchange(m_heldBack, {});
    for (const PostgresChange &change : heldBack) {
        // A held-back change without its key cannot be merged; the read already holds its row.
        (void)m_rows.apply(change);
    }
    publish();
}

void TableChangeStream::publish()
{
    m_source.add(m_rows.rows());
}

} // namespace velto::backend
