/*
 * Runs named channels over one shared WebSocket and brings them back after a lost connection.
 * join() either sends a channel's request at once or opens the socket, and onConnected() then
 * joins the waiting channels. Incoming text passes through onMessage() to the channels whose topic
 * and join reference fit. m_nextRef numbers the outgoing messages, so that a reply can be matched
 * to its request. After a loss the channels are told first, then a timer reopens the socket;
 * heartbeat() aborts a connection that stopped answering.
 */
#include "realtime_client.h"
#include "base/task_launcher.h"

#include <QJsonDocument>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velto::backend {

RealtimeClient::RealtimeClient(const QUrl &projectUrl, QString apiKey, Scheduler &scheduler, RealtimeTiming timing,
                               QObject *parent)
    : QObject(parent), m_projectUrl(projectUrl), m_apiKey(std::move(apiKey)), m_scheduler(scheduler),
      m_timing(std::move(timing)),
      m_socket(networkStack().webSocketLink({.connected = [this] { onConnected(); },
                                             .message = [this](const QString &text) { onMessage(text); },
                                             .unconnected = [this] { onDisconnected(); }}))
{
    // retryDelay() limits its index to the last entry, so an empty list would give index -1.
    Q_ASSERT(!m_timing.retryDelays.isEmpty());
}

// m_socket is declared before the channel list and the timers, so default member destruction would
// let it outlive them.
RealtimeClient::~RealtimeClient()
{
    // Goes before the channels and timers its handlers reach, and calls none of them on its way.
    m_socket.reset();
}

QUrl RealtimeClient::socketUrl() const
{
    QUrl url(withoutTrailingSlashes(m_projectUrl.toString()));
    url.setScheme(url.scheme() == "https"_L1 ? u"wss"_s : u"ws"_s);
    url.setPath(url.path() + u"/realtime/v1/websocket"_s);
    // The key is percent-encoded first, so that a character such as & in it cannot split the
    // query; StrictMode then takes the text as already encoded.
    url.setQuery(u"apikey="_s + QString::fromLatin1(QUrl::toPercentEncoding(m_apiKey)) + u"&vsn=1.0.0"_s,
                 QUrl::StrictMode);
    return url;
}

RealtimeChannel *RealtimeClient::channel(const QString &name)
{
    auto *created = new RealtimeChannel(*this, name);
    created->setParent(this);
    m_channels.append(created);
    return created;
}

void RealtimeClient::removeChannel(RealtimeChannel *channel)
{
    if (!m_channels.contains(channel))
        return;
    if (channel->m_state == RealtimeChannel::State::joined && isConnected())
        push(channel->topic(), u"phx_leave"_s, {}, channel->m_joinRef);
    // A sendJoin() still waiting for its token sees this state and gives up.
    channel->m_state = RealtimeChannel::State::closed;
    channel->m_joinTimer.cancel();
    channel->m_rejoinTimer.cancel();
    m_channels.removeAll(channel);
    // Deleted later because the call may come from one of the channel's own handlers, which is
    // then still running.
    channel->deleteLater();
    if (m_channels.isEmpty()) {
        m_reconnectTimer.cancel();
        m_heartbeatTimer.cancel();
        m_socket->close();
    }
}

void RealtimeClient::pushAccessToken(const QString &token)
{
    for (RealtimeChannel *channel : std::as_const(m_channels)) {
        if (channel->isJoined())
            push(channel->topic(), u"access_token"_s, {{"access_token"_L1, token}}, channel->m_joinRef);
    }
}

void RealtimeClient::join(RealtimeChannel *channel)
{
    // Set even without a connection: onConnected() passes over closed channels, so this state is
    // what gets the channel joined once the socket opens.
    channel->m_state = RealtimeChannel::State::joining;
    if (isConnected())
        launchTask(sendJoin(channel));
    else
        ensureConnected();
}

QCoro::Task<> RealtimeClient::sendJoin(QPointer<RealtimeChannel> channel)
{
    const QPointer self(this);
    std::optional<QString> token;
    if (m_tokenSource != nullptr)
        token = co_await m_tokenSource->accessToken();
    // While the token was awaited, the client or the channel may have been destroyed, the channel
    // removed or the connection lost. `self` is tested before anything that touches a member.
    RealtimeChannel *const joining = channel.data();
    if (!self || joining == nullptr || joining->m_state != RealtimeChannel::State::joining || !isConnected())
        co_return;
    // A join carries its own number as join reference. This reads the number that push() is about
    // to take: with m_nextRef at 7, both "ref" and "join_ref" are "7", and the next message gets
    // 8.
    const QString ref = QString::number(m_nextRef);
    push(joining->topic(), u"phx_join"_s, joining->joinPayload(token), ref);
    joining->joinSent(ref);
}

QString RealtimeClient::push(const QString &topic, const QString &event, const QJsonObject &payload,
                             const QString &joinRef)
{
    const QString ref = QString::number(m_nextRef++);
    QJsonObject message{{"topic"_L1, topic}, {"event"_L1, event}, {"payload"_L1, payload}, {"ref"_L1, ref}};
    if (!joinRef.isEmpty())
        message.insert("join_ref"_L1, joinRef);
    m_socket->sendText(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
    return ref;
}

std::chrono::milliseconds RealtimeClient::retryDelay(qsizetype failures) const
{
    // With the default waits, 0 failures give 1 s, 2 give 5 s, and 3 or more stay at 10 s.
    return m_timing.retryDelays.at(std::min(failures, m_timing.retryDelays.size() - 1));
}

void RealtimeClient::ensureConnected()
{
    if (!m_channels.isEmpty() && m_socket->isUnconnected())
        m_socket->open(socketUrl());
}

void RealtimeClient::onConnected()
{
    m_failedConnects = 0;
    m_pendingHeartbeat.clear();
    m_heartbeatTimer = m_scheduler.every(m_timing.heartbeat, [this] { heartbeat(); });
    Q_EMIT connected();
    for (RealtimeChannel *channel : std::as_const(m_channels)) {
        if (channel->m_state != RealtimeChannel::State::closed)
            join(channel);
    }
}

void RealtimeClient::onDisconnected()
{
    m_heartbeatTimer.cancel();
    m_pendingHeartbeat.clear();
    // Copied: a status handler may remove channels.
    const QList<QPointer<RealtimeChannel>> channels(m_channels.begin(), m_channels.end());
    for (const QPointer<RealtimeChannel> &channel : channels) {
        if (channel)
            channel->connectionLost();
    }
    // Tested after the loop, since the handlers may have removed the last channel. The count rises
    // after its use, so the first loss after a good connection waits the shortest time.
    if (!m_channels.isEmpty())
        m_reconnectTimer = m_scheduler.once(retryDelay(m_failedConnects++), [this] { ensureConnected(); });
    Q_EMIT disconnected();
}

void RealtimeClient::onMessage(const QString &text)
{
    // Text that is not a JSON object becomes an empty one; its empty topic matches no channel, so
    // it is dropped.
    const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
    const QString topic = message.value("topic"_L1).toString();
    const QString event = message.value("event"_L1).toString();
    const QString ref = message.value("ref"_L1).toString();
    const QString joinRef = message.value("join_ref"_L1).toString();
    const QJsonObject payload = message.value("payload"_L1).toObject();
    if (topic == "phoenix"_L1) {
        if (event == "phx_reply"_L1 && ref == m_pendingHeartbeat)
            m_pendingHeartbeat.clear();
        return;
    }
    const QList<QPointer<RealtimeChannel>> channels(m_channels.begin(), m_channels.end());
    for (const QPointer<RealtimeChannel> &kept : channels) {
        RealtimeChannel *const channel = kept.data();
        // Messages of an earlier join of the same topic are stale.
        if (channel != nullptr && channel->topic() == topic && (joinRef.isEmpty() || joinRef == channel->m_joinRef))
            channel->handle(event, payload, ref);
    }
}

void RealtimeClient::heartbeat()
{
    if (!m_pendingHeartbeat.isEmpty()) {
        // The last heartbeat went unanswered: the connection is dead even if the socket says not.
        m_socket->abort();
        return;
    }
    m_pendingHeartbeat = push(u"phoenix"_s, u"heartbeat"_s, {});
}

} // namespace velto::backend
