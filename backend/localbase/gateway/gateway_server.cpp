/*
 * Judges and answers HTTP requests in two stages. The connection guard calls refusal() with the
 * head alone; a request that passes reaches handleRequest(), and answer() then chooses between an
 * injected failure, a pooled read and dispatch(). m_lines remembers for a socket whether a pooled
 * read is under way and which requests wait behind it, and goOn() works that queue off once the
 * read has its answer. Both stages find the service through mountFor() and check the key through
 * keyRefusal(), so they apply the same rules.
 */
#include "gateway_server.h"

#include "guarded_tcp_server.h"
#include "pg_connection.h"

#include <QHttpServerRequest>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace velto::gateway {

using namespace Qt::Literals::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcRequests, "velto.localbase.requests", QtWarningMsg)

QByteArray methodName(QHttpServerRequest::Method method)
{
    const char *key = QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(method));
    // The enum's keys are in mixed case, so "Get" becomes "GET"; a value without a key gives a
    // null pointer, which must not reach toUpper().
    return key == nullptr ? QByteArrayLiteral("UNKNOWN") : QByteArray(key).toUpper();
}

HttpRequest toHttpRequest(const QHttpServerRequest &request)
{
    HeaderList headers;
    for (const auto &[name, value] : request.headers()) {
        // HttpRequest::header() compares names byte for byte, so "Content-Type" has to become
        // "content-type" here to be found.
        headers.append({name.toLower(), value});
    }
    return HttpRequest::at(methodName(request.method()), request.url(), std::move(headers), request.body());
}

bool isWebSocketUpgrade(const HttpRequest &request)
{
    return request.header("upgrade").compare("websocket", Qt::CaseInsensitive) == 0;
}

// The prefix must end at a path segment: /rest/v1 matches /rest/v1 and /rest/v1/items, but not
// /rest/v10. The size comparison comes first, so at() is reached only when a character follows the
// prefix.
bool hasPrefix(const QString &path, const QString &prefix)
{
    return path.startsWith(prefix) && (path.size() == prefix.size() || path.at(prefix.size()) == u'/');
}

HttpResponse noRoute()
{
    return HttpResponse::json(404, QJsonObject{{u"message"_s, u"no Route matched with those values"_s}});
}

HttpResponse keyRefused(const QString &message)
{
    return HttpResponse::json(401, QJsonObject{{u"message"_s, message}});
}

void deliver(QTcpSocket *socket, const HttpResponse &response, Delivery delivery)
{
    socket->write(wireBytes(response, delivery));
    // disconnectFromHost() lets the bytes already written go out before it closes.
    if (delivery.closing) {
        socket->disconnectFromHost();
    }
}

} // namespace

GatewayServer::GatewayServer(const IdentityResolver &identities, QObject *parent)
    : QAbstractHttpServer(parent), m_identities(identities)
{
    connect(this, &QAbstractHttpServer::newWebSocketConnection, this, &GatewayServer::takeWebSockets);
}

void GatewayServer::addService(const QString &prefix, GatewayService *service, KeyCheck keyCheck)
{
    m_services.append(Mount{.prefix = prefix, .service = service, .keyCheck = keyCheck});
}

void GatewayServer::setRealtimeHandler(RealtimeHandler *handler)
{
    m_realtime = handler;
}

void GatewayServer::setTrafficRules(TrafficRules *rules)
{
    m_trafficRules = rules;
}

quint16 GatewayServer::listenLocally(quint16 port)
{
    // The guard's check runs through this object, which is also the parent of the TCP server.
    auto *server = new GuardedTcpServer([this](const RequestHead &head) { return refusal(head); }, this);
    if (!server->listen(QHostAddress::LocalHost, port)) {
        delete server;
        return 0;
    }
    bind(server);
    // Asked of the socket rather than taken from the argument, since port 0 leaves the choice to
    // the system.
    return server->serverPort();
}

bool GatewayServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    HttpRequest converted = toHttpRequest(request);
    if (isWebSocketUpgrade(converted)) {
        // True lets the server finish the upgrade and report the new WebSocket; false makes it
        // answer through missingHandler and close.
        return converted.path == realtimePath;
    }
    // A request the guard did not see through its head cannot keep the connection.
    ConnectionGuard *guard = ConnectionGuard::of(socket);
    // Settled on arrival, so that a request which has to wait keeps its own delivery in the queue.
    const Delivery delivery{.closing = guard == nullptr || !guard->takeKeepAlive(),
                            .withoutBody = converted.method == "HEAD"};
    const auto line = m_lines.find(socket);
    // A pooled read is still out for this connection, so the request joins the queue instead of
    // overtaking it.
    if (line != m_lines.end() && line->reading) {
        line->waiting.enqueue(Pending{.request = std::move(converted), .delivery = delivery});
        return true;
    }
    if (!answer(socket, converted, delivery)) {
        // Only the first pooled read of a socket finds no line, so the clean-up is connected once.
        // The line outlives the read with reading set to false, and goes with the socket, so a
        // later socket at the same address does not inherit it.
        if (line == m_lines.end()) {
            connect(socket, &QObject::destroyed, this, [this, socket] { m_lines.remove(socket); });
        }
        m_lines[socket].reading = true;
    }
    return true;
}

bool GatewayServer::answer(QTcpSocket *socket, const HttpRequest &request, Delivery delivery)
{
    const bool controlled = m_trafficRules != nullptr && !hasPrefix(request.path, u"/_test"_s);
    const std::optional<InjectedFailure> failure =
        controlled ? m_trafficRules->takeFailure(request.path) : std::nullopt;
    if (failure && failure->drop) {
        // The answer breaks off in its body: clients quietly send a request again when a kept-alive
        // connection closes before any answer, but not once one has begun.
        qCInfo(lcRequests).noquote() << request.method << request.path << "dropped";
        // The head promises 64 bytes and one follows, so the client can tell that the answer was
        // cut short.
        socket->write("HTTP/1.1 503 Service Unavailable\r\ncontent-length: 64\r\n\r\n{");
        socket->disconnectFromHost();
        return true;
    }
    if (failure) {
        send(socket, request, HttpResponse::jsonText(failure->status, failure->body), delivery);
        return true;
    }
    std::optional<PooledRead> read = pooledRead(request);
    // No pooled read: the request is answered here and now, on the calling thread.
    if (!read) {
        send(socket, request, dispatch(request), delivery);
        return true;
    }
    // The callback runs later, so it holds copies of the request and delivery and a guarded
    // pointer to the socket, which may be gone by then. goOn() comes after send() because the
    // queue may move only once this read has been dealt with.
    m_readPool->submit(std::move(*read),
                       [this, request, delivery, connection = QPointer<QTcpSocket>(socket)](HttpResponse response) {
                           if (!connection) {
                               return;
                           }
                           send(connection, request, response, delivery);
                           goOn(connection);
                       });
    return false;
}

std::optional<PooledRead> GatewayServer::pooledRead(const HttpRequest &request) const
{
    const Mount *mount = m_readPool == nullptr ? nullptr : mountFor(request.path);
    // A path without a service or a refused key gives no read, so the request falls through to
    // dispatch(), which makes the 404 or 401.
    if (mount == nullptr || keyRefusal(*mount, request)) {
        return std::nullopt;
    }
    // The service gets what follows its prefix: /rest/v1/items under /rest/v1 becomes /items.
    return mount->service->pooledRead(request, request.path.mid(mount->prefix.size()));
}

void GatewayServer::send(QTcpSocket *socket, const HttpRequest &request, const HttpResponse &response,
                         Delivery delivery)
{
    qCInfo(lcRequests).noquote() << request.method << request.path << response.status;
    const bool controlled = m_trafficRules != nullptr && !hasPrefix(request.path, u"/_test"_s);
    const std::chrono::milliseconds delay =
        controlled ? m_trafficRules->takeDelay(request.path) : std::chrono::milliseconds::zero();
    if (delay <= std::chrono::milliseconds::zero()) {
        // The client may have hung up while the work was done; the answer is then dropped.
        if (socket->state() == QAbstractSocket::ConnectedState) {
            deliver(socket, response, delivery);
        }
        return;
    }
    // The work is done and committed; only the answer waits.
    QTimer::singleShot(delay, this, [response, delivery, connection = QPointer<QTcpSocket>(socket)] {
        if (connection && connection->state() == QAbstractSocket::ConnectedState) {
            deliver(connection, response, delivery);
        }
    });
}

// Runs until the queue is empty or another pooled read starts. With a read A out and B, C and D
// waiting, where only C is a pooled read, A's callback answers B, submits C and returns; D waits
// for C's callback. The flag reading stays true throughout, so new arrivals line up behind D. The
// line is looked up afresh in each round, because answer() may have changed m_lines.
void GatewayServer::goOn(QTcpSocket *socket)
{
    for (;;) {
        const auto line = m_lines.find(socket);
        if (line == m_lines.end()) {
            return;
        }
        if (line->waiting.isEmpty()) {
            line->reading = false;
            return;
        }
        const Pending next = line->waiting.dequeue();
        // False means that a pooled read has taken over, and its callback calls goOn() again.
        if (!answer(socket, next.request, next.delivery)) {
            return;
        }
    }
}

void GatewayServer::missingHandler(const QHttpServerRequest &, QTcpSocket *socket)
{
    // Every other request is answered in handleRequest; this only runs for a refused upgrade.
    deliver(socket, noRoute(), {.closing = true});
}

const GatewayServer::Mount *GatewayServer::mountFor(const QString &path) const
{
    // The first match in the order of addService() wins. The result points into m_services, so it
    // must not be kept across a later addService().
    const auto found = std::find_if(m_services.cbegin(), m_services.cend(),
                                    [&path](const Mount &mount) { return hasPrefix(path, mount.prefix); });
    return found == m_services.cend() ? nullptr : &*found;
}

// An empty result lets the request through. A request without a body on an unknown path passes
// here too and gets its 404 from dispatch().
std::optional<HttpResponse> GatewayServer::refusal(const RequestHead &head) const
{
    const Mount *mount = mountFor(head.request.path);
    if (mount == nullptr) {
        // Nothing would read the body.
        return head.bodyBytes > 0 ? std::optional<HttpResponse>(noRoute()) : std::nullopt;
    }
    if (std::optional<HttpResponse> refused = keyRefusal(*mount, head.request)) {
        return refused;
    }
    try {
        BodyLimit limit = mount->service->bodyLimit(head.request, head.request.path.mid(mount->prefix.size()));
        // A body of exactly the limit passes: with a limit of 100 bytes, 100 go through and 101
        // are refused.
        return head.bodyBytes > limit.bytes ? std::optional<HttpResponse>(std::move(limit.tooLarge)) : std::nullopt;
    } catch (const PgException &exception) {
        // bodyLimit() may ask the database; its failure becomes an answer here instead of an
        // exception thrown into the guard.
        return HttpResponse::json(
            503, QJsonObject{{u"message"_s, u"the database did not answer: "_s + exception.error().message}});
    }
}

// The checks go from general to strict: a key must be present, then be one of the project's, and
// on a serviceKey mount also equal the service key. Each failure is a 401 with its own message.
std::optional<HttpResponse> GatewayServer::keyRefusal(const Mount &mount, const HttpRequest &request) const
{
    const QByteArray key = request.header("apikey");
    if (key.isEmpty()) {
        return keyRefused(u"No API key found in request"_s);
    }
    if (!m_identities.isApiKey(key)) {
        return keyRefused(u"Invalid API key"_s);
    }
    if (mount.keyCheck == KeyCheck::serviceKey && key != m_identities.serviceKey()) {
        return keyRefused(u"Only the service key opens this path"_s);
    }
    return std::nullopt;
}

HttpResponse GatewayServer::dispatch(const HttpRequest &request)
{
    const Mount *mount = mountFor(request.path);
    if (mount == nullptr) {
        return noRoute();
    }
    // Checked again: the server's parser and the guard's read the path each on their own.
    if (std::optional<HttpResponse> refused = keyRefusal(*mount, request)) {
        return *refused;
    }
    return mount->service->handle(request, request.path.mid(mount->prefix.size()));
}

void GatewayServer::takeWebSockets()
{
    // One signal may stand for several waiting connections, so the loop empties the queue.
    // Ownership of each accepted socket passes to the realtime handler.
    while (std::unique_ptr<QWebSocket> socket = nextPendingWebSocketConnection()) {
        // Set before the event loop runs again, so no frame arrives under the default limits.
        socket->setMaxAllowedIncomingFrameSize(maxRealtimeMessageBytes);
        socket->setMaxAllowedIncomingMessageSize(maxRealtimeMessageBytes);
        if (m_realtime == nullptr) {
            socket->close(QWebSocketProtocol::CloseCodeGoingAway, u"realtime is not available"_s);
            continue;
        }
        m_realtime->acceptConnection(std::move(socket));
    }
}

} // namespace velto::gateway
