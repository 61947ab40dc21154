#pragma once

#include "support/wait_while_moving.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QWebSocket>

#include <chrono>
#include <functional>
#include <optional>

namespace velto::test {

// A realtime WebSocket to the shared local backend, speaking Phoenix vsn 1.0.0, that keeps
// every frame it receives until a test takes it.
class PhoenixTestClient
{
public:
    using FrameTest = std::function<bool(const QJsonObject &)>;

    // Opens the socket with these "apikey", "access_token" (when not empty) and "vsn" parameters
    // and waits until it is open or closed.
    explicit PhoenixTestClient(const QByteArray &apiKey, const QByteArray &accessToken = {},
                               const QString &version = QStringLiteral("1.0.0"));
    PhoenixTestClient(const PhoenixTestClient &) = delete;
    PhoenixTestClient &operator=(const PhoenixTestClient &) = delete;

    [[nodiscard]] bool isOpen() const { return m_socket.state() == QAbstractSocket::ConnectedState; }
    // Waits until the server closes the socket; its close code then, or none.
    [[nodiscard]] std::optional<QWebSocketProtocol::CloseCode> waitForClose();

    // Sends a frame; its ref.
    QString push(const QString &topic, const QString &event, const QJsonObject &payload = {});
    // Sends phx_join with these postgres_changes (and the token, when given); its ref.
    QString pushJoin(const QString &topic, const QJsonArray &changes, const QByteArray &accessToken = {});
    // The same, waiting for the reply; its payload ({status, response}), empty when none came.
    QJsonObject join(const QString &topic, const QJsonArray &changes, const QByteArray &accessToken = {});
    // Sends a heartbeat and waits for its reply: the server has handled every frame sent before.
    [[nodiscard]] bool roundTrip();
    // The reply to a pushed frame, waited for; its payload, empty when none came.
    QJsonObject replyTo(const QString &ref);

    // Waits for the first kept frame that passes the test and takes it, as long as frames keep
    // coming (a backlog ahead of it on a loaded machine); none when none came.
    std::optional<QJsonObject> take(const FrameTest &test);
    // Takes every kept frame that passes the test, without waiting.
    QList<QJsonObject> takeAll(const FrameTest &test);
    // Waits until `count` kept frames pass the test; whether they came within the time.
    [[nodiscard]] bool waitFor(const FrameTest &test, qsizetype count, std::chrono::milliseconds time);
    // Waits until `count` kept frames pass the test, as long as more of them keep coming.
    [[nodiscard]] MovingWait waitForAll(const FrameTest &test, qsizetype count);

private:
    QWebSocket m_socket;
    QList<QJsonObject> m_frames;
    // Every frame received, taken ones too.
    qsizetype m_received = 0;
    int m_lastRef = 0;
};

// Frame tests.
[[nodiscard]] PhoenixTestClient::FrameTest onTopic(const QString &topic, const QString &event);

// One entry of a join's postgres_changes on a table of the public schema.
[[nodiscard]] QJsonObject changesOf(const QString &table, const QString &event = QStringLiteral("*"),
                                    const QString &filter = {});

} // namespace velto::test
