/*
 * Sends requests and messages that break the gateway's size and framing limits, and checks the
 * refusal as well as the closing of the connection. The HTTP tests write bytes through
 * RawConnection, because they need heads whose body never follows, contradictory lengths and heads
 * without an end. The realtime test uses a real WebSocket and looks at the close code. After a
 * refusal the connection must end, since leftover bytes could otherwise be read as another
 * request.
 */
#include "raw_connection.h"
#include "support/local_backend.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>
#include <QWebSocket>

#include <memory>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace velto::test {
namespace {

// 256 MiB, which is only declared in a Content-Length header and never sent.
constexpr qint64 kHugeBody = 256LL * 1024 * 1024;
// More than a request head may hold.
constexpr qsizetype kPastAHead = 128 * 1024;

QByteArray apiKeyHeader(const QByteArray &key)
{
    return "apikey: " + key;
}

QByteArray contentLength(qint64 bytes)
{
    return "Content-Length: " + QByteArray::number(bytes);
}

// No case sends a single body byte, so a gateway that waited for the body before judging the head
// would leave read() without an answer.
TEST(RequestLimitsTest, RefusesByTheHeadAloneWithoutWaitingForTheBody)
{
    const LocalBackend &backend = LocalBackend::shared();
    const QByteArray anon = apiKeyHeader(backend.anonKey());
    // The order of the checks shows in the expected statuses: a huge body without a valid key gets
    // 401 and not 413, and one to an unknown path gets 404. The photo is one byte over 10 MiB,
    // 10485761 bytes, to test the exact edge. The test control declares just two bytes, so its 401
    // can come from the key alone.
    const struct {
        const char *what;
        QByteArray requestLine;
        QList<QByteArray> headers;
        int status;
        QByteArray bodyPart; // a part of the refusal's body
    } cases[] = {
        {"no key", "POST /rest/v1/events HTTP/1.1", {contentLength(kHugeBody)}, 401, "No API key found in request"},
        {"a wrong key",
         "POST /rest/v1/events HTTP/1.1",
         {"apikey: forged", contentLength(kHugeBody)},
         401,
         "Invalid API key"},
        {"a table row past the limit",
         "POST /rest/v1/events HTTP/1.1",
         {anon, contentLength(kHugeBody)},
         413,
         "PGRST413"},
        {"a sign-up past the limit",
         "POST /auth/v1/signup HTTP/1.1",
         {anon, contentLength(kHugeBody)},
         413,
         "request_too_large"},
        {"an analysis past the limit",
         "POST /functions/v1/hyper-handler HTTP/1.1",
         {anon, contentLength(kHugeBody)},
         413,
         "payload_too_large"},
        {"a photo past the bucket's limit",
         "POST /storage/v1/object/photos/someone/a.jpg HTTP/1.1",
         {anon, contentLength(10LL * 1024 * 1024 + 1)},
         413,
         "maximum allowed size"},
        {"a test control with the public key",
         "POST /_test/reset HTTP/1.1",
         {anon, contentLength(2)},
         401,
         "service key"},
        {"a body to no service", "POST /nowhere HTTP/1.1", {anon, contentLength(kHugeBody)}, 404, "no Route"},
        {"a chunked body", "POST /rest/v1/events HTTP/1.1", {anon, "Transfer-Encoding: chunked"}, 411, "Length"},
        {"two lengths",
         "POST /rest/v1/events HTTP/1.1",
         {anon, contentLength(2), contentLength(3)},
         400,
         "Content-Length"},
    };
    // All cases at once, each on its own connection: the gateway keeps a refused connection open
    // for its closing pause, which the cases then wait out together instead of one after another.
    std::vector<std::unique_ptr<RawConnection>> connections;
    for (const auto &entry : cases) {
        connections.push_back(std::make_unique<RawConnection>(backend.url()));
        ASSERT_TRUE(connections.back()->send(requestHead(entry.requestLine, entry.headers))) << entry.what;
    }
    // Goes by index because connections[i] was opened for cases[i]; the two lists must stay in the
    // same order.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto &entry = cases[i];
        RawConnection &connection = *connections[i];
        const std::optional<RawResponse> refusal = connection.read();
        ASSERT_TRUE(refusal) << entry.what;
        EXPECT_EQ(refusal->status, entry.status) << entry.what << ": " << refusal->body.toStdString();
        EXPECT_TRUE(refusal->body.contains(entry.bodyPart)) << entry.what << ": " << refusal->body.toStdString();
        // The announced body is still outstanding, so the connection cannot be reused for another
        // request and the answer has to say so.
        EXPECT_EQ(refusal->header("connection"), "close") << entry.what;
        EXPECT_TRUE(connection.waitForClose()) << entry.what;
    }
}

TEST(RequestLimitsTest, AHeadThatNeverEndsIsCutOffAtItsLimit)
{
    RawConnection connection(LocalBackend::shared().url());
    // The filler header gets no line end, so the head stays open however much follows it.
    ASSERT_TRUE(connection.send("GET /auth/v1/health HTTP/1.1\r\nX-Filler: "));
    // Sent until the gateway stops taking it; well past what a head may hold.
    for (int chunk = 0; chunk < 64 && connection.send(QByteArray(16 * 1024, 'x')); ++chunk) {
    }
    const std::optional<RawResponse> refusal = connection.read();
    ASSERT_TRUE(refusal);
    // 431 is the status for request header fields that are too large. The loop above offers at
    // most 64 times 16 KiB, which is 1 MiB, and stops sooner if a send fails.
    EXPECT_EQ(refusal->status, 431);
    EXPECT_TRUE(connection.waitForClose());
}

// Guards against request smuggling: bytes past the declared length must not be run as a request of
// their own.
TEST(RequestLimitsTest, ABodyLongerThanItsLengthIsNotTakenForTheNextRequest)
{
    const LocalBackend &backend = LocalBackend::shared();
    RawConnection connection(backend.url());
    // What follows the body's declared two bytes starts a head that never ends.
    connection.send(requestHead("POST /auth/v1/logout HTTP/1.1", {apiKeyHeader(backend.anonKey()), contentLength(2)}) +
                    "{}" + QByteArray(kPastAHead, 'x'));
    // The declared request may still be answered, but nothing else is, and the connection ends.
    if (const std::optional<RawResponse> first = connection.read()) {
        // The logout carries the API key but no user's token, hence 401.
        EXPECT_EQ(first->status, 401) << first->body.toStdString();
        const std::optional<RawResponse> second = connection.read();
        ASSERT_TRUE(second);
        // The 128 KiB behind the two-byte body count as the start of a second head, which is
        // refused for its size and not for its content.
        EXPECT_EQ(second->status, 431);
    }
    EXPECT_TRUE(connection.waitForClose());
    // A new connection still gets its answer, so the cut-off concerned the one connection and not
    // the gateway.
    EXPECT_EQ(sendAndWait(backend.call("GET", u"/auth/v1/health"_s)).status, 200);
}

TEST(RequestLimitsTest, RealtimeClosesOnAFrameOrMessagePastTheLimit)
{
    const LocalBackend &backend = LocalBackend::shared();
    QUrl url = backend.url();
    url.setScheme(u"ws"_s);
    url.setPath(u"/realtime/v1/websocket"_s);
    // The socket is opened from a URL alone, so the key goes into the query instead of a header.
    url.setQuery(QUrlQuery{{u"apikey"_s, QString::fromUtf8(backend.anonKey())}, {u"vsn"_s, u"1.0.0"_s}});
    const qint64 pastTheLimit = 2 * 1024 * 1024;
    // The same 2 MiB message goes out twice. The first time it fits one frame; the second time it
    // is split into 32 frames of 64 KiB, so the size of the assembled message has to be counted
    // and not just that of a frame.
    const struct {
        const char *what;
        quint64 frameSize;
    } cases[] = {
        {"one frame", quint64(pastTheLimit)},
        {"a message of many small frames", 64 * 1024},
    };
    for (const auto &entry : cases) {
        QWebSocket socket;
        socket.setOutgoingFrameSize(entry.frameSize);
        // Both spies exist before open(), so neither signal can fire unseen.
        QSignalSpy connected(&socket, &QWebSocket::connected);
        QSignalSpy disconnected(&socket, &QWebSocket::disconnected);
        socket.open(url);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !connected.isEmpty(); }, RawConnection::waitMs)) << entry.what;
        socket.sendTextMessage(QString(pastTheLimit, u'x'));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !disconnected.isEmpty(); }, RawConnection::waitMs)) << entry.what;
        EXPECT_EQ(socket.closeCode(), QWebSocketProtocol::CloseCodeTooMuchData) << entry.what;
    }
}

} // namespace
} // namespace velto::test
