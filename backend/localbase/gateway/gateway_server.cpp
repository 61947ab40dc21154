#include "gateway_server.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace velto::gateway {

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcRequests, "velto.localbase.requests", QtWarningMsg)

QByteArray methodName(QHttpServerRequest::Method method)
{
    const char *key = QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(method));
    return key == nullptr ? QByteArrayLiteral("UNKNOWN") : QByteArray(key).toUpper();
}

HttpRequest toHttpRequest(const QHttpServerRequest &request)
{
    HttpRequest converted{
        .method = methodName(request.method()),
        .path = request.url().path(),
        .query = request.url().query(QUrl::FullyEncoded).toLatin1(),
        .headers = {},
        .body = request.body(),
    };
    for (const auto &[name, value] : request.headers()) {
        converted.headers.append({name.toLower(), value});
    }
    return converted;
}

bool isWebSocketUpgrade(const HttpRequest &request)
{
    return request.header("upgrade").compare("websocket", Qt::CaseInsensitive) == 0;
}

bool hasPrefix(const QString &path, const QString &prefix)
{
    return path.startsWith(prefix) && (path.size() == prefix.size() || path.at(prefix.size()) == u'/');
}

void writeResponse(QHttpServerResponder &responder, const HttpResponse &response)
{
    responder.writeStatusLine(QHttpServerResponder::StatusCode(response.status));
    for (const auto &[name, value] : response.headers) {
        responder.writeHeader(name, value);
    }
    responder.writeHeader(QByteArrayLiteral("content-length"), QByteArray::number(response.body.size()));
    responder.writeBody(response.body);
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
    return listen(QHostAddress::LocalHost, port);
}

bool GatewayServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    const HttpRequest converted = toHttpRequest(request);
    if (isWebSocketUpgrade(converted)) {
        // True lets the server finish the upgrade and report the new WebSocket; false makes it
        // answer through missingHandler and close.
        return converted.path == realtimePath;
    }
    const bool controlled = m_trafficRules != nullptr && !hasPrefix(converted.path, u"/_test"_s);
    const std::optional<InjectedFailure> failure =
        controlled ? m_trafficRules->takeFailure(converted.path) : std::nullopt;
    if (failure && failure->drop) {
        // The answer breaks off in its body: clients quietly send a request again when a kept-alive
        // connection closes before any answer, but not once one has begun.
        qCInfo(lcRequests).noquote() << converted.method << converted.path << "dropped";
        socket->write("HTTP/1.1 503 Service Unavailable\r\ncontent-length: 64\r\n\r\n{");
        socket->disconnectFromHost();
        return true;
    }
    const HttpResponse response =
        failure ? HttpResponse::jsonText(failure->status, failure->body) : dispatch(converted);
    qCInfo(lcRequests).noquote() << converted.method << converted.path << response.status;
    const std::chrono::milliseconds delay =
        controlled ? m_trafficRules->takeDelay(converted.path) : std::chrono::milliseconds::zero();
    if (delay <= std::chrono::milliseconds::zero()) {
        QHttpServerResponder responder = makeResponder(request, socket);
        writeResponse(responder, response);
        return true;
    }
    // The work is done and committed; only the answer waits.
    auto responder = std::make_shared<QHttpServerResponder>(makeResponder(request, socket));
    QTimer::singleShot(delay, this, [responder, response, connection = QPointer<QTcpSocket>(socket)] {
        if (connection && connection->state() == QAbstractSocket::ConnectedState) {
            writeResponse(*responder, response);
        }
    });
    return true;
}

void GatewayServer::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    // Every other request is answered in handleRequest; this only runs for a refused upgrade.
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
}

HttpResponse GatewayServer::dispatch(const HttpRequest &request)
{
    for (const Mount &mount : m_services) {
        if (!hasPrefix(request.path, mount.prefix)) {
            continue;
        }
        if (mount.keyCheck == KeyCheck::apiKey) {
            const QByteArray key = request.header("apikey");
            if (key.isEmpty()) {
                return HttpResponse::json(401, QJsonObject{{u"message"_s, u"No API key found in request"_s}});
            }
            if (!m_identities.isApiKey(key)) {
                return HttpResponse::json(401, QJsonObject{{u"message"_s, u"Invalid API key"_s}});
            }
        }
        return mount.service->handle(request, request.path.mid(mount.prefix.size()));
    }
    return HttpResponse::json(404, QJsonObject{{u"message"_s, u"no Route matched with those values"_s}});
}

void GatewayServer::takeWebSockets()
{
    while (std::unique_ptr<QWebSocket> socket = nextPendingWebSocketConnection()) {
        if (m_realtime == nullptr) {
            socket->close(QWebSocketProtocol::CloseCodeGoingAway, u"realtime is not available"_s);
            continue;
        }
        m_realtime->acceptConnection(std::move(socket));
    }
}

} // namespace velto::gateway
