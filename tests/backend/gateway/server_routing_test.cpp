/*
 * Checks which paths the shared gateway serves at all: an unknown one gets a JSON 404, and a
 * WebSocket handshake succeeds on the realtime path but not below /rest/v1.
 */
#include "support/local_backend.h"

#include <gtest/gtest.h>

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QWebSocket>

using namespace Qt::Literals::StringLiterals;

namespace velto::test {
namespace {

TEST(ServerRoutingTest, AnswersAnUnknownPathWithNotFound)
{
    const LocalBackend &backend = LocalBackend::shared();
    const HttpReply reply = sendAndWait(backend.call("GET", u"/nowhere/v1/thing"_s));
    EXPECT_EQ(reply.status, 404);
    EXPECT_EQ(reply.json().toObject().value(u"message"_s).toString(), u"no Route matched with those values"_s);
}

TEST(ServerRoutingTest, UpgradesToWebSocketOnlyOnTheRealtimePath)
{
    const LocalBackend &backend = LocalBackend::shared();
    // Tries a handshake on the path and tells whether it succeeded. Each call has its own socket,
    // so one attempt cannot affect the next.
    const auto opens = [&backend](const QString &path) {
        QUrl url = backend.url();
        url.setScheme(u"ws"_s);
        url.setPath(path);
        QWebSocket socket;
        // Both spies are attached before open(), so neither signal can be missed. Whichever comes
        // first ends the wait.
        QSignalSpy connected(&socket, &QWebSocket::connected);
        QSignalSpy disconnected(&socket, &QWebSocket::disconnected);
        socket.open(url);
        const bool answered = QTest::qWaitFor([&] { return !connected.isEmpty() || !disconnected.isEmpty(); }, 10'000);
        return answered && !connected.isEmpty();
    };
    EXPECT_TRUE(opens(u"/realtime/v1/websocket"_s));
    EXPECT_FALSE(opens(u"/rest/v1/websocket"_s));
}

} // namespace
} // namespace velto::test
