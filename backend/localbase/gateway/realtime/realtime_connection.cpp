/*
 * Runs one client's socket: text frames are parsed, then answered here or handed to join(),
 * leave() or renewToken(). join() builds a channel, puts its subscription in the registry and
 * confirms it; the row changes come back later through sendChanges() as finished frames. A live
 * channel stands both in m_channels and in the registry. Leaving, expiry, errors and replacement
 * by a second join all go through close(), which takes it out of both.
 */
#include "realtime_connection.h"

#include "realtime_log.h"

#include <QDateTime>
#include <QUrlQuery>

#include <algorithm>
#include <limits>

namespace velto::gateway {

using namespace Qt::Literals::StringLiterals;

namespace {

PhoenixMessage errorReply(const PhoenixMessage &request, const QString &reason)
{
    return request.reply(u"error"_s, QJsonObject{{u"reason"_s, reason}});
}

} // namespace

RealtimeConnection::RealtimeConnection(std::unique_ptr<QWebSocket> socket, quint64 id,
                                       const IdentityResolver &identities, const PublishedTables &tables,
                                       SubscriptionRegistry &subscriptions, QObject *parent)
    : QObject(parent), m_socket(std::move(socket)), m_id(id), m_identities(identities), m_tables(tables),
      m_subscriptions(subscriptions)
{
    // Connected before the checks, so that a refused socket also reports closed() when it
    // disconnects.
    connect(m_socket.get(), &QWebSocket::disconnected, this, &RealtimeConnection::closed);

    const QUrlQuery query(m_socket->requestUrl());
    const QString version = query.queryItemValue(u"vsn"_s);
    const QByteArray apiKey = query.queryItemValue(u"apikey"_s, QUrl::FullyDecoded).toUtf8();
    // A missing version passes, as does "1.0.0"; "2.0.0" is refused.
    if (!version.isEmpty() && !version.startsWith(u"1.")) {
        refuse(QWebSocketProtocol::CloseCodeProtocolError, u"only vsn 1.0.0 is served"_s);
        return;
    }
    if (!m_identities.isApiKey(apiKey)) {
        refuse(QWebSocketProtocol::CloseCodePolicyViolated,
               apiKey.isEmpty() ? u"No API key found in request"_s : u"Invalid API key"_s);
        return;
    }
    const QByteArray accessToken = query.queryItemValue(u"access_token"_s, QUrl::FullyDecoded).toUtf8();
    m_socketToken = accessToken.isEmpty() ? apiKey : accessToken;
    // Connected only after both checks, so frames that a refused client sends before the close
    // takes effect are not handled.
    connect(m_socket.get(), &QWebSocket::textMessageReceived, this, &RealtimeConnection::receive);
}

RealtimeConnection::~RealtimeConnection() = default;

// The queued call has this object as its context, so it is dropped if the connection is destroyed
// first.
void RealtimeConnection::refuse(QWebSocketProtocol::CloseCode code, const QString &reason)
{
    // Closed from the event loop: the server is still finishing the upgrade when the socket arrives.
    QMetaObject::invokeMethod(
        this, [this, code, reason] { m_socket->close(code, reason); }, Qt::QueuedConnection);
}

void RealtimeConnection::sendChanges(const QList<ChannelFrame> &frames)
{
    for (const ChannelFrame &frame : frames) {
        if (channelWithId(frame.channelId) != nullptr) {
            m_socket->sendTextMessage(frame.text);
        }
    }
    // Out now rather than on the event loop's next turn.
    m_socket->flush();
}

void RealtimeConnection::endChannel(quint64 channelId, const QString &reason)
{
    // shutDown() destroys the channel, so the pointer must not be used after it.
    if (const RealtimeChannel *channel = channelWithId(channelId)) {
        shutDown(*channel, u"postgres_changes"_s, reason);
    }
}

void RealtimeConnection::drop()
{
    m_socket->abort();
}

void RealtimeConnection::receive(const QString &text)
{
    const std::optional<PhoenixMessage> message = PhoenixMessage::parse(text.toUtf8());
    if (!message) {
        qCInfo(lcRealtime) << "ignored a frame that is not a Phoenix message";
        return;
    }
    // The heartbeat belongs to the socket and not to a channel, so it is answered before the topic
    // lookup, which would find nothing and report an unmatched topic.
    if (message->topic == u"phoenix" && message->event == u"heartbeat") {
        send(message->reply(u"ok"_s));
        return;
    }
    // Also ahead of the lookup, because a topic being joined for the first time has no channel
    // yet.
    if (message->event == u"phx_join") {
        join(*message);
        return;
    }
    // leave() always destroys this channel, and renewToken() does when the new token is refused,
    // so the pointer is not used after either call.
    RealtimeChannel *channel = channelOn(message->topic);
    if (channel == nullptr) {
        send(errorReply(*message, u"unmatched topic"_s));
    } else if (message->event == u"phx_leave") {
        leave(*channel, *message);
    } else if (message->event == u"access_token") {
        renewToken(*channel, *message);
    }
    // Broadcast and presence are not served; their messages go unanswered.
}

// Everything that can be refused is checked before any channel is touched: a join that fails gets
// an error reply and leaves an earlier channel on the same topic as it was. Only then is the old
// channel closed and the new one stored, timed, registered and confirmed, in that order.
void RealtimeConnection::join(const PhoenixMessage &message)
{
    if (!message.topic.startsWith(RealtimeChannel::topicPrefix)) {
        send(errorReply(message, u"unmatched topic"_s));
        return;
    }
    // The bare prefix "realtime:" has no name after it.
    if (message.topic.size() == RealtimeChannel::topicPrefix.size()) {
        send(errorReply(message, u"TopicNameRequired: You must provide a topic name"_s));
        return;
    }
    const QString ownToken = message.payload.value(u"access_token"_s).toString();
    // An access_token that is missing, empty or not text falls back to the socket's own token.
    const QByteArray token = ownToken.isEmpty() ? m_socketToken : ownToken.toUtf8();
    const std::variant<Identity, QString> identity = identityOf(token);
    if (const auto *reason = std::get_if<QString>(&identity)) {
        send(errorReply(message, *reason));
        return;
    }

    std::vector<ChangeBinding> bindings;
    QJsonArray granted;
    // A config that is missing or of the wrong type reads as an empty array, so the join succeeds
    // without bindings.
    const QJsonArray requested = message.payload.value(u"config"_s).toObject().value(u"postgres_changes"_s).toArray();
    for (const QJsonValue &entry : requested) {
        // Binding ids count up over the whole connection, so two channels never share one. After
        // id 4, a join with two entries uses 5 and 6; a refused entry uses up its id too.
        std::variant<ChangeBinding, QString> binding = ChangeBinding::parse(entry, ++m_lastBindingId);
        const auto *parsed = std::get_if<ChangeBinding>(&binding);
        // Either the parser's own complaint or, for an entry that parsed, what the published
        // tables say against it.
        const std::optional<QString> problem =
            parsed != nullptr ? m_tables.problemWith(*parsed) : std::optional(std::get<QString>(binding));
        if (problem) {
            // One bad entry refuses the whole join; the bindings gathered so far are dropped with
            // the local vector.
            send(errorReply(message, u"InvalidPostgresChanges: "_s + *problem));
            return;
        }
        // The client gets its entry back as it wrote it, plus the id by which matchingIds() will
        // name the binding.
        QJsonObject echoed = entry.toObject();
        echoed.insert(u"id"_s, m_lastBindingId);
        granted.append(echoed);
        bindings.push_back(std::move(std::get<ChangeBinding>(binding)));
    }

    // A second join of a topic takes the place of the first, as Phoenix does it.
    if (const RealtimeChannel *previous = channelOn(message.topic)) {
        // Its phx_close carries the old join's ref and goes out before the new reply, so the
        // client can tell which of the two joins ended.
        close(*previous);
    }
    // Each channel has its own heap object, so its address holds while the vector grows or loses
    // other entries. The expiry timer's lambda relies on that, as it keeps a reference to the
    // channel.
    auto &channel = *m_channels.emplace_back(std::make_unique<RealtimeChannel>(RealtimeChannel{
        .subscription = ChannelSubscription{.key = ChannelKey{.connectionId = m_id, .channelId = ++m_lastChannelId},
                                            .topic = message.topic,
                                            .identity = std::get<Identity>(identity),
                                            .bindings = std::move(bindings)},
        .joinRef = message.ref,
        .token = token,
        .expiry = nullptr,
    }));
    watchExpiry(channel);
    // Before the answer: a change committed after the client has it must find the channel.
    m_subscriptions.put(channel.subscription);
    send(message.reply(u"ok"_s, QJsonObject{{u"postgres_changes"_s, granted}}));
    if (!channel.subscription.bindings.empty()) {
        sendSystem(channel, u"postgres_changes"_s, u"ok"_s, u"Subscribed to PostgreSQL"_s);
    }
}

// The reply to the leave goes out before the phx_close that close() sends.
void RealtimeConnection::leave(const RealtimeChannel &channel, const PhoenixMessage &message)
{
    send(message.reply(u"ok"_s));
    close(channel);
}

void RealtimeConnection::renewToken(RealtimeChannel &channel, const PhoenixMessage &message)
{
    const QByteArray token = message.payload.value(u"access_token"_s).toString().toUtf8();
    // An empty or unchanged token leaves the channel, its registry entry and its timer alone.
    if (token.isEmpty() || token == channel.token) {
        return;
    }
    const std::variant<Identity, QString> identity = identityOf(token);
    // A refused token ends the channel at once, even if the old one had time left.
    if (const auto *reason = std::get_if<QString>(&identity)) {
        shutDown(channel, u"system"_s, *reason);
        return;
    }
    channel.token = token;
    channel.subscription.identity = std::get<Identity>(identity);
    // The fan-out works on copies, so the new identity reaches it only through another put(). The
    // key stays the same, so frames already under way still find the channel.
    m_subscriptions.put(channel.subscription);
    watchExpiry(channel);
}

// The channel is gone when this returns, so callers must not touch it afterwards.
void RealtimeConnection::shutDown(const RealtimeChannel &channel, const QString &extension, const QString &reason)
{
    sendSystem(channel, extension, u"error"_s, reason);
    close(channel);
}

// Takes the channel out of the registry, tells the client, then destroys it. The message needs the
// topic and joinRef, so the erase comes last; after it the reference is dead.
void RealtimeConnection::close(const RealtimeChannel &channel)
{
    m_subscriptions.remove(channel.subscription.key);
    send(PhoenixMessage{.topic = channel.topic(), .event = u"phx_close"_s, .payload = {}, .ref = channel.joinRef});
    // Compared by address, since the argument is the stored object itself. Erasing it also stops
    // its timer through the deleter.
    std::erase_if(m_channels, [&](const auto &candidate) { return candidate.get() == &channel; });
}

void RealtimeConnection::watchExpiry(RealtimeChannel &channel)
{
    // Stops the old token's timer first, as the new token may need none.
    channel.expiry.reset();
    const std::optional<qint64> expiresAt = channel.subscription.expiresAt();
    // "exp" is in seconds and the clock in milliseconds: an exp of 1700000060 at 1700000000000
    // leaves 60000. A timer waits at most 2147483647 ms, a little under 25 days.
    const qint64 msecsLeft = expiresAt ? *expiresAt * 1000 - QDateTime::currentMSecsSinceEpoch() : 0;
    // Tokens that last longer than a timer can wait (the project keys) are still checked on delivery.
    if (!expiresAt || msecsLeft > std::numeric_limits<int>::max()) {
        return;
    }
    channel.expiry.reset(new QTimer(this));
    channel.expiry->setSingleShot(true);
    // The channel owns the timer and stops it when destroyed, so the captured reference is not
    // used after the channel has ended.
    connect(channel.expiry.get(), &QTimer::timeout, this,
            [this, &channel] { shutDown(channel, u"system"_s, u"InvalidJWTToken: Token has expired"_s); });
    // A time already past becomes 0, so the channel ends on a later turn of the event loop and not
    // inside join() before its reply.
    channel.expiry->start(int(std::max<qint64>(msecsLeft, 0)));
}

void RealtimeConnection::send(const PhoenixMessage &message)
{
    m_socket->sendTextMessage(QString::fromUtf8(message.toJson()));
}

void RealtimeConnection::sendSystem(const RealtimeChannel &channel, const QString &extension, const QString &status,
                                    const QString &message)
{
    send(PhoenixMessage{.topic = channel.topic(),
                        .event = u"system"_s,
                        .payload = QJsonObject{{u"extension"_s, extension},
                                               {u"status"_s, status},
                                               {u"message"_s, message},
                                               {u"channel"_s, channel.name()}},
                        .ref = QJsonValue::Null});
}

// There is at most one match, because join() closes the earlier channel on a topic before it adds
// another.
RealtimeChannel *RealtimeConnection::channelOn(const QString &topic) const
{
    const auto found = std::find_if(m_channels.begin(), m_channels.end(),
                                    [&](const auto &channel) { return channel->topic() == topic; });
    return found == m_channels.end() ? nullptr : found->get();
}

RealtimeChannel *RealtimeConnection::channelWithId(quint64 channelId) const
{
    const auto found = std::find_if(m_channels.begin(), m_channels.end(), [&](const auto &channel) {
        return channel->subscription.key.channelId == channelId;
    });
    return found == m_channels.end() ? nullptr : found->get();
}

// Turns the resolver's answer into a text for the client: an expired token gets its own reason,
// and every other problem reads as an invalid token.
std::variant<Identity, QString> RealtimeConnection::identityOf(const QByteArray &token) const
{
    const std::variant<Identity, IdentityProblem> resolved = m_identities.identityOf(token);
    if (const auto *identity = std::get_if<Identity>(&resolved)) {
        return *identity;
    }
    return std::get<IdentityProblem>(resolved) == IdentityProblem::expiredToken
               ? u"InvalidJWTToken: Token has expired"_s
               : u"InvalidJWTToken: The token is not a valid JWT of this project"_s;
}

} // namespace velto::gateway
