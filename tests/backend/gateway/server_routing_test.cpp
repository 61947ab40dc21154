#include "support/local_backend.h"

#include <gtest/gtest.h>

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QWebSocket>

namespace velto::test {
namespace {

TEST(ServerRoutingTest, AnswersAnUnknownPathWithNotFound)
{
    const LocalBackend &backend = LocalBackend::shared();
    const HttpReply reply = sendAndWait(backend.call("GET", QStringLiteral("/nowhere/v1/thing")));
    EXPECT_EQ(reply.status, 404);
    EXPECT_EQ(reply.json().toObject().value(QStringLiteral("message")).toString(),
              QStringLiteral("no Route matched with those values"));
}

TEST(ServerRoutingTest, UpgradesToWebSocketOnlyOnTheRealtimePath)
{
    const LocalBackend &backend = LocalBackend::shared();
    const auto opens = [&backend](const QString &path) {
        QUrl url = backend.url();
        url.setScheme(QStringLiteral("ws"));
        url.setPath(path);
        QWebSocket socket;
        QSignalSpy connected(&socket, &QWebSocket::connected);
        QSignalSpy disconnected(&socket, &QWebSocket::disconnected);
        socket.open(url);
        const bool answered = QTest::qWaitFor([&] { return !connected.isEmpty() || !disconnected.isEmpty(); }, 10'000);
        return answered && !connected.isEmpty();
    };
    EXPECT_TRUE(opens(QStringLiteral("/realtime/v1/websocket")));
    EXPECT_FALSE(opens(QStringLiteral("/rest/v1/websocket")));
}

} // namespace
} // namespace velto::test
