#pragma once

#include "base/qt_scheduler.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QUrl>
#include <QWebSocket>
#include <QWebSocketServer>

#include <chrono>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace velto::test {

struct RecordedRequest {
    QByteArray method;
    QByteArray target; // path and query exactly as sent
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;

    [[nodiscard]] QByteArray header(QByteArrayView name) const;
    [[nodiscard]] bool hasHeader(QByteArrayView name) const;
    [[nodiscard]] QByteArray path() const
    {
        const qsizetype mark = target.indexOf('?');
        return mark < 0 ? target : target.left(mark);
    }
    [[nodiscard]] QByteArray query() const;
};

struct FakeResponse {
    int status = 200;
    QByteArray body;
    QList<std::pair<QByteArray, QByteArray>> headers;
    std::chrono::milliseconds delay{0}; // kept by the server's scheduler
    bool hangUp = false;                // close the connection without an answer
    bool cutBody = false;               // announce the whole body, send its first byte and close
};

// A throw-away backend on 127.0.0.1: HTTP requests are recorded and answered by a handler;
// WebSocket upgrades on the same port become realtime connections that speak enough of the
// Phoenix protocol to join channels, answer heartbeats and push row changes.
class FakeBackendServer : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<FakeResponse(const RecordedRequest &)>;

    explicit FakeBackendServer(std::shared_ptr<Scheduler> scheduler = std::make_shared<QtScheduler>());

    [[nodiscard]] QUrl url() const;
    [[nodiscard]] quint16 port() const { return m_http.serverPort(); }
    void setHandler(Handler handler) { m_handler = std::move(handler); }
    [[nodiscard]] const QList<RecordedRequest> &requests() const { return m_requests; }

    // Realtime side.
    [[nodiscard]] const QList<QJsonObject> &frames() const { return m_frames; }
    [[nodiscard]] QList<QJsonObject> framesOf(const QString &event) const;
    [[nodiscard]] qsizetype openSockets() const;
    void setAnswerJoins(bool answer) { m_answerJoins = answer; }
    void setAnswerHeartbeats(bool answer) { m_answerHeartbeats = answer; }
    void setRefuseJoins(bool refuse) { m_refuseJoins = refuse; }
    // Sends a row change to every socket joined to the topic, routed by the ids given at join.
    void pushChange(const QString &topic, const QString &type, const QString &table, const QJsonObject &record,
                    const QJsonObject &oldRecord = {});
    void sendToAll(const QJsonObject &message);
    // Cuts every realtime connection without a closing handshake.
    void dropSockets();

Q_SIGNALS:
    void frameReceived(const QJsonObject &frame);

private:
    struct Joined {
        QPointer<QWebSocket> socket;
        QString topic;
        QList<std::pair<qint64, QString>> ids; // the id given to each listener, with its table
    };

    void accept();
    void readRequest(QTcpSocket *socket);
    void answer(QPointer<QTcpSocket> socket, const FakeResponse &response);
    void onFrame(QWebSocket *socket, const QString &text);
    static void send(QWebSocket *socket, const QJsonObject &message);

    std::shared_ptr<Scheduler> m_scheduler;
    QTcpServer m_http;
    QWebSocketServer m_realtime{QStringLiteral("fake"), QWebSocketServer::NonSecureMode};
    Handler m_handler;
    QList<RecordedRequest> m_requests;
    QList<QPointer<QWebSocket>> m_sockets;
    QList<QJsonObject> m_frames;
    QList<Joined> m_joined;
    bool m_answerJoins = true;
    bool m_answerHeartbeats = true;
    bool m_refuseJoins = false;
    qint64 m_nextId = 100;
    std::vector<Timer> m_delayedAnswers;
};

} // namespace velto::test
