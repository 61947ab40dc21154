/*
 * Keeps one realtime channel through join, listening, failure and rejoin. Listeners are added
 * first, then subscribe hands the channel to the client; joinPayload lists the listeners, and
 * joinSent starts the wait for the answer. From then on handle sorts the server's events: an
 * accepted join goes to joined, row changes go to dispatch, and refusals, errors and closes go to
 * fail. The order of m_bindings must not change between payload and answer, because joined pairs
 * the two by position.
 */
#include "realtime_channel.h"
#include "realtime_client.h"

#include <QJsonArray>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velto::backend {

namespace {

// The server's "data" of a change; older servers name the rows "new" and "old".
PostgresChange readChange(const QJsonObject &data)
{
    // Goes by whether the key is there, not by its value: a "record" that is present but null is
    // kept and gives an empty object.
    auto either = [&data](QLatin1StringView key, QLatin1StringView fallback) {
        return data.contains(key) ? data.value(key) : data.value(fallback);
    };
    return PostgresChange{.type = either("type"_L1, "eventType"_L1).toString(),
                          .schema = data.value("schema"_L1).toString(),
                          .table = data.value("table"_L1).toString(),
                          .record = either("record"_L1, "new"_L1).toObject(),
                          .oldRecord = either("old_record"_L1, "old"_L1).toObject()};
}

bool sameTable(const PostgresChangesFilter &filter, const QJsonObject &server)
{
    return server.value("table"_L1).toString() == filter.table && server.value("schema"_L1).toString() == filter.schema;
}

} // namespace

// Builds the filter text for one column. A plain value goes bare; one with a reserved character or
// outer blanks is quoted, so "a,b" on column name gives name=eq."a,b".
QString eqFilter(const QString &column, const QString &value)
{
    const auto reserved = [](QChar c) { return QStringView(u",()\"\\").contains(c); };
    if (value == value.trimmed() && std::none_of(value.begin(), value.end(), reserved))
        return column + u"=eq."_s + value;
    QString escaped = value;
    // Backslashes are doubled before quotes are escaped; the other way round, the backslash put
    // before a quote would itself be doubled and the quote would end the value.
    escaped.replace(u'\\', uR"(\\)"_s).replace(u'"', uR"(\")"_s);
    return column + u"=eq.\""_s + escaped + u'"';
}

RealtimeChannel::RealtimeChannel(RealtimeClient &client, QString name) : m_client(client), m_name(std::move(name)) {}

// Call before subscribe: a listener added between the join and its answer makes the counts differ
// in joined(), which then fails the channel.
RealtimeChannel &RealtimeChannel::onPostgresChanges(const PostgresChangesFilter &filter, ChangeHandler handler)
{
    m_bindings.append(Binding{.filter = filter, .handler = std::move(handler)});
    return *this;
}

void RealtimeChannel::subscribe()
{
    // In any other state this does nothing, so a second call cannot send a second join.
    if (m_state == State::closed)
        m_client.join(this);
}

QJsonObject RealtimeChannel::joinPayload(const std::optional<QString> &accessToken) const
{
    QJsonArray changes;
    for (const Binding &binding : m_bindings) {
        QJsonObject change{{"event"_L1, binding.filter.event},
                           {"schema"_L1, binding.filter.schema},
                           {"table"_L1, binding.filter.table}};
        if (!binding.filter.filter.isEmpty())
            change.insert("filter"_L1, binding.filter.filter);
        changes.append(change);
    }
    QJsonObject payload{{"config"_L1, QJsonObject{{"broadcast"_L1, QJsonObject{{"ack"_L1, false}, {"self"_L1, false}}},
                                                  {"presence"_L1, QJsonObject{{"key"_L1, ""_L1}}},
                                                  {"postgres_changes"_L1, changes},
                                                  {"private"_L1, false}}}};
    if (accessToken)
        payload.insert("access_token"_L1, *accessToken);
    return payload;
}

void RealtimeChannel::joinSent(const QString &ref)
{
    // Kept to recognise the answer in handle, and sent again with the leave in fail.
    m_joinRef = ref;
    m_joinTimer = m_client.m_scheduler.once(m_client.timing().joinTimeout, [this] {
        fail(ChannelStatus::timedOut, u"The channel did not answer the join"_s);
    });
}

void RealtimeChannel::handle(const QString &event, const QJsonObject &payload, const QString &ref)
{
    if (event == "phx_reply"_L1) {
        // Skips answers to other messages and late ones: after a timeout the state is errored, so
        // even an "ok" for that join changes nothing.
        if (ref != m_joinRef || m_state != State::joining)
            return;
        m_joinTimer.cancel();
        const QJsonObject response = payload.value("response"_L1).toObject();
        if (payload.value("status"_L1).toString() == "ok"_L1)
            joined(response);
        else
            fail(ChannelStatus::channelError, response.value("reason"_L1).toString(u"Join refused"_s));
    } else if (event == "system"_L1) {
        // Other system messages are only notices and leave the state alone.
        if (payload.value("status"_L1).toString() == "error"_L1)
            fail(ChannelStatus::channelError, payload.value("message"_L1).toString());
    } else if (event == "phx_error"_L1 || event == "phx_close"_L1) {
        fail(ChannelStatus::channelError, u"The server closed the channel"_s);
    } else if (event == "postgres_changes"_L1) {
        dispatch(payload);
    }
}

void RealtimeChannel::joined(const QJsonObject &response)
{
    if (response.contains("postgres_changes"_L1)) {
        // The server answers one entry per listener, in our order, with the id it routes by.
        const QJsonArray server = response.value("postgres_changes"_L1).toArray();
        // Checked before the loop, so each listener has an entry to pair with.
        if (server.size() != m_bindings.size()) {
            fail(ChannelStatus::channelError, u"The server's listeners differ from ours"_s);
            return;
        }
        for (qsizetype i = 0; i < m_bindings.size(); ++i) {
            const QJsonObject entry = server.at(i).toObject();
            // Equal counts do not prove equal order; a wrong pairing would route changes to the
            // wrong handler.
            if (!sameTable(m_bindings[i].filter, entry)) {
                fail(ChannelStatus::channelError, u"The server's listeners differ from ours"_s);
                return;
            }
            m_bindings[i].serverId = entry.value("id"_L1).toInteger();
        }
    }
    // State and counter are set before the signal, so a slot already sees a joined channel, and
    // the next failure starts again from the shortest count.
    m_state = State::joined;
    m_failedJoins = 0;
    Q_EMIT statusChanged(ChannelStatus::subscribed, {});
}

// The one way into errored while the connection may still stand. It leaves the channel if it was
// joined, plans a rejoin and reports the status.
void RealtimeChannel::fail(ChannelStatus status, const QString &detail)
{
    m_joinTimer.cancel();
    // Already failed: a server ends a channel with its reason and then a close, one failure.
    if (m_state == State::closed || m_state == State::leaving || m_state == State::errored)
        return;
    if (m_state == State::joined && m_client.isConnected())
        m_client.push(topic(), u"phx_leave"_s, {}, m_joinRef);
    m_state = State::errored;
    if (m_client.isConnected()) {
        // The delay is taken before the count goes up: the first failure asks for retryDelay(0),
        // the second in a row for retryDelay(1).
        m_rejoinTimer = m_client.m_scheduler.once(m_client.retryDelay(m_failedJoins), [this] {
            // Checked again when the timer fires, since the channel may have left or the
            // connection dropped during the delay.
            if (m_state == State::errored && m_client.isConnected())
                m_client.join(this);
        });
    }
    ++m_failedJoins;
    Q_EMIT statusChanged(status, detail);
}

// Unlike fail, this plans no rejoin and leaves m_failedJoins as it is, since a join needs a
// connection. It also reports when the channel was errored already.
void RealtimeChannel::connectionLost()
{
    if (m_state == State::closed || m_state == State::leaving)
        return;
    m_joinTimer.cancel();
    m_rejoinTimer.cancel();
    m_state = State::errored;
    Q_EMIT statusChanged(ChannelStatus::channelError, u"The realtime connection was lost"_s);
}

void RealtimeChannel::dispatch(const QJsonObject &payload)
{
    if (m_state != State::joined)
        return;
    const PostgresChange change = readChange(payload.value("data"_L1).toObject());
    const QJsonArray ids = payload.value("ids"_L1).toArray();
    // The handlers are copied out before any runs, so one that adds a listener cannot disturb the
    // walk over m_bindings.
    QList<ChangeHandler> handlers;
    for (const Binding &binding : std::as_const(m_bindings)) {
        // Ids decide when both sides have them: ids [7, 9] reach the listener with serverId 9
        // without a look at its table. Otherwise table, schema and event must match, with "*"
        // taking every event.
        const bool matches =
            binding.serverId && !ids.isEmpty()
                ? std::any_of(ids.begin(), ids.end(),
                              [&binding](const QJsonValue &id) { return id.toInteger(-1) == *binding.serverId; })
                : binding.filter.table == change.table && binding.filter.schema == change.schema &&
                      (binding.filter.event == "*"_L1 || binding.filter.event == change.type);
        if (matches)
            handlers.append(binding.handler);
    }
    // A handler may remove this channel; it is deleted later, so the loop stays valid.
    for (const ChangeHandler &handler : std::as_const(handlers))
        handler(change);
}

} // namespace velto::backend
