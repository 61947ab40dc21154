/*
 * Plays the backend on one loopback port, over HTTP and WebSocket. A connection's bytes stay
 * unread until the request is whole; it is then recorded, given to the handler and answered, at
 * once or after a delay on the scheduler. An upgrade request goes to the WebSocket server instead.
 * Frames arriving there are recorded, and heartbeats, joins and leaves are answered in Phoenix
 * form. A granted join is kept with the ids handed out for its tables, from which pushChange()
 * picks the sockets and ids for a change.
 */
#include "fake_backend_server.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpSocket>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace velto::test {

// Gives the first match, whatever the case of its name. A missing header and an empty one look the
// same here; hasHeader() tells them apart.
QByteArray RecordedRequest::header(QByteArrayView name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

bool RecordedRequest::hasHeader(QByteArrayView name) const
{
    return std::any_of(headers.begin(), headers.end(),
                       [name](const auto &pair) { return pair.first.compare(name, Qt::CaseInsensitive) == 0; });
}

// Gives what follows the first '?': "/events?id=7" gives "id=7".
QByteArray RecordedRequest::query() const
{
    const qsizetype mark = target.indexOf('?');
    return mark < 0 ? QByteArray() : target.mid(mark + 1);
}

FakeBackendServer::FakeBackendServer(std::shared_ptr<Scheduler> scheduler) : m_scheduler(std::move(scheduler))
{
    m_handler = [](const RecordedRequest &) { return FakeResponse{}; };
    connect(&m_http, &QTcpServer::newConnection, this, &FakeBackendServer::accept);
    // m_realtime does not listen itself; its connections come from readRequest(). A closed socket
    // is deleted and leaves a null entry in m_sockets, which the loops over it check for.
    connect(&m_realtime, &QWebSocketServer::newConnection, this, [this] {
        while (QWebSocket *socket = m_realtime.nextPendingConnection()) {
            socket->setParent(this);
            m_sockets.append(socket);
            connect(socket, &QWebSocket::textMessageReceived, this,
                    [this, socket](const QString &text) { onFrame(socket, text); });
            connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    // No port is named, so the system picks a free one, which url() reads back.
    m_http.listen(QHostAddress::LocalHost);
}

QUrl FakeBackendServer::url() const
{
    return QUrl(u"http://127.0.0.1:%1"_s.arg(m_http.serverPort()));
}

void FakeBackendServer::accept()
{
    while (QTcpSocket *socket = m_http.nextPendingConnection())
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
}

void FakeBackendServer::readRequest(QTcpSocket *socket)
{
    // Peeking leaves the bytes in the socket, so when more arrive the request is parsed again from
    // its start.
    const QByteArray available = socket->peek(socket->bytesAvailable());
    const qsizetype headEnd = available.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return;
    const QList<QByteArray> lines = available.left(headEnd).split('\n');
    RecordedRequest request;
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    request.method = requestLine.value(0);
    request.target = requestLine.value(1);
    qsizetype length = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        const QByteArray name = lines[i].left(colon).trimmed();
        const QByteArray value = lines[i].mid(colon + 1).trimmed();
        request.headers.append({name, value});
        if (name.compare("content-length", Qt::CaseInsensitive) == 0)
            length = value.toLongLong();
    }
    // An upgrade is neither recorded nor shown to the handler. Were readyRead still connected,
    // later frames would be read here as HTTP.
    if (request.header("upgrade").compare("websocket", Qt::CaseInsensitive) == 0) {
        // The handshake is still unread: the WebSocket server takes the socket as it is.
        disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
        m_realtime.handleConnection(socket);
        return;
    }
    // With the head ending at 120 and a Content-Length of 30, 154 bytes must be there. Without
    // that header the length is 0 and the head is enough.
    if (available.size() < headEnd + 4 + length)
        return;
    socket->read(headEnd + 4);
    request.body = socket->read(length);
    m_requests.append(request);
    const FakeResponse response = m_handler(request);
    // The socket may be gone when the delay is over; the QPointer is then null and answer() does
    // nothing.
    if (response.delay.count() > 0)
        m_delayedAnswers.push_back(m_scheduler->once(
            response.delay, [this, socket = QPointer(socket), response] { answer(socket, response); }));
    else
        answer(socket, response);
}

void FakeBackendServer::answer(QPointer<QTcpSocket> socket, const FakeResponse &response)
{
    if (!socket)
        return;
    if (response.hangUp) {
        socket->abort();
        return;
    }
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " Answer\r\n";
    head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\nConnection: close\r\n";
    for (const auto &[name, value] : response.headers)
        head += name + ": " + value + "\r\n";
    // Content-Length still gives the whole size: of 10 promised bytes the client gets 1. The body
    // needs at least two bytes, or nothing is missing.
    if (response.cutBody) {
        // The client reads the status line before the connection goes.
        socket->write(head + "\r\n" + response.body.left(1));
        // The socket is the timer's context, so the timer goes with it.
        QTimer::singleShot(50, socket, [live = socket.data()] { live->disconnectFromHost(); });
        return;
    }
    socket->write(head + "\r\n" + response.body);
    // Closes once the pending bytes are written, where abort() would drop them.
    socket->disconnectFromHost();
}

QList<QJsonObject> FakeBackendServer::framesOf(const QString &event) const
{
    QList<QJsonObject> found;
    for (const QJsonObject &frame : m_frames) {
        if (frame.value("event"_L1).toString() == event)
            found.append(frame);
    }
    return found;
}

qsizetype FakeBackendServer::openSockets() const
{
    return std::count_if(m_sockets.begin(), m_sockets.end(), [](const QPointer<QWebSocket> &socket) {
        return socket && socket->state() == QAbstractSocket::ConnectedState;
    });
}

void FakeBackendServer::send(QWebSocket *socket, const QJsonObject &message)
{
    socket->sendTextMessage(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
}

// Text that is no JSON object is recorded as an empty frame and gets no reply.
void FakeBackendServer::onFrame(QWebSocket *socket, const QString &text)
{
    const QJsonObject frame = QJsonDocument::fromJson(text.toUtf8()).object();
    m_frames.append(frame);
    const QString topic = frame.value("topic"_L1).toString();
    const QString event = frame.value("event"_L1).toString();
    const QJsonValue ref = frame.value("ref"_L1);
    // ref and join_ref go back as they came, so the client can match the reply to its request.
    auto reply = [&](const QString &status, const QJsonObject &response) {
        send(socket, {{"topic"_L1, topic},
                      {"event"_L1, "phx_reply"_L1},
                      {"ref"_L1, ref},
                      {"join_ref"_L1, frame.value("join_ref"_L1)},
                      {"payload"_L1, QJsonObject{{"status"_L1, status}, {"response"_L1, response}}}});
    };
    // With answers switched off a frame is still recorded and signalled. A join left unanswered or
    // refused stays out of m_joined and so gets no changes.
    if (event == "heartbeat"_L1 && m_answerHeartbeats) {
        reply(u"ok"_s, {});
    } else if (event == "phx_join"_L1 && m_answerJoins) {
        if (m_refuseJoins) {
            reply(u"error"_s, {{"reason"_L1, "refused"_L1}});
        } else {
            QJsonArray changes;
            Joined joined{.socket = socket, .topic = topic};
            const QJsonArray asked = frame.value("payload"_L1)["config"_L1]["postgres_changes"_L1].toArray();
            // With m_nextId at 5, a join asking for two tables gets 5 and 6. The reply and
            // joined.ids must hold the same numbers, as pushChange() names them to the client.
            for (const QJsonValue &entry : asked) {
                QJsonObject withId = entry.toObject();
                withId.insert("id"_L1, m_nextId);
                joined.ids.append({m_nextId++, withId.value("table"_L1).toString()});
                changes.append(withId);
            }
            m_joined.append(joined);
            reply(u"ok"_s, {{"postgres_changes"_L1, changes}});
        }
    } else if (event == "phx_leave"_L1) {
        // The socket is compared too, so another client on the same topic stays joined.
        m_joined.removeIf([&](const Joined &each) { return each.socket == socket && each.topic == topic; });
        reply(u"ok"_s, {});
    }
    // Comes last, so a slot that hears of a join can call pushChange() at once and reach it.
    Q_EMIT frameReceived(frame);
}

void FakeBackendServer::pushChange(const QString &topic, const QString &type, const QString &table,
                                   const QJsonObject &record, const QJsonObject &oldRecord)
{
    for (const Joined &joined : std::as_const(m_joined)) {
        if (!joined.socket || joined.topic != topic)
            continue;
        // Only the table name is compared; an event type or filter asked for in the join plays no
        // part. A channel on the topic that did not ask for this table still gets the message,
        // with empty ids.
        QJsonArray ids;
        for (const auto &[id, listened] : joined.ids) {
            if (listened == table)
                ids.append(id);
        }
        const QJsonObject data{{"type"_L1, type},
                               {"schema"_L1, "public"_L1},
                               {"table"_L1, table},
                               {"commit_timestamp"_L1, "2025-03-05T00:00:00Z"_L1},
                               {"record"_L1, record},
                               {"old_record"_L1, oldRecord},
                               {"errors"_L1, QJsonValue::Null}};
        send(joined.socket, {{"topic"_L1, topic},
                             {"event"_L1, "postgres_changes"_L1},
                             {"ref"_L1, QJsonValue::Null},
                             {"payload"_L1, QJsonObject{{"data"_L1, data}, {"ids"_L1, ids}}}});
    }
}

void FakeBackendServer::sendToAll(const QJsonObject &message)
{
    for (const QPointer<QWebSocket> &socket : std::as_const(m_sockets)) {
        if (socket)
            send(socket, message);
    }
}

// Aborts without a closing handshake. The HTTP side goes on listening, so clients can connect
// again, but they must join anew to get changes.
void FakeBackendServer::dropSockets()
{
    m_joined.clear();
    for (const QPointer<QWebSocket> &socket : std::as_const(m_sockets)) {
        if (socket)
            socket->abort();
    }
}

} // namespace velto::test
