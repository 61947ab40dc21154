/*
 * Sends hand-made request heads to the shared backend to check when the gateway keeps a connection
 * open and how it answers a client that holds its body back. The first test opens a new connection
 * for each case, then proves the outcome with a second request or by waiting for the close. The
 * second reads two answers to one request, so its sends and reads have to stay in order.
 */
#include "raw_connection.h"
#include "support/local_backend.h"

#include <gtest/gtest.h>

namespace velto::test {
namespace {

QByteArray health(const QByteArray &version, const QList<QByteArray> &extra = {})
{
    return requestHead("GET /auth/v1/health " + version,
                       QList<QByteArray>{"apikey: " + LocalBackend::shared().anonKey()} + extra);
}

TEST(ConnectionTest, KeepsTheConnectionOnlyWhenTheRequestAllowsIt)
{
    const struct {
        const char *what;
        QByteArray head;
        bool kept;
    } cases[] = {
        {"HTTP/1.1", health("HTTP/1.1"), true},
        {"HTTP/1.1 asking to keep it", health("HTTP/1.1", {"Connection: keep-alive"}), true},
        {"HTTP/1.1 asking to close", health("HTTP/1.1", {"Connection: close"}), false},
        {"HTTP/1.1 asking to close among other words", health("HTTP/1.1", {"Connection: TE, Close"}), false},
        {"HTTP/1.0", health("HTTP/1.0"), false},
        {"HTTP/1.0 asking to keep it", health("HTTP/1.0", {"Connection: keep-alive"}), false},
    };
    for (const auto &entry : cases) {
        RawConnection connection(LocalBackend::shared().url());
        ASSERT_TRUE(connection.send(entry.head)) << entry.what;
        const std::optional<RawResponse> answer = connection.read();
        ASSERT_TRUE(answer) << entry.what;
        EXPECT_EQ(answer->status, 200) << entry.what;
        if (entry.kept) {
            EXPECT_TRUE(answer->header("connection").isEmpty()) << entry.what;
            // Only a second request on the same connection shows that it is still open; it is a
            // plain HTTP/1.1 one, whatever the first asked for.
            ASSERT_TRUE(connection.send(health("HTTP/1.1"))) << entry.what;
            const std::optional<RawResponse> next = connection.read();
            ASSERT_TRUE(next) << entry.what;
            EXPECT_EQ(next->status, 200) << entry.what;
        } else {
            // The answer has to announce the close and the connection has to end as well; either
            // alone would leave a client guessing.
            EXPECT_EQ(answer->header("connection"), "close") << entry.what;
            EXPECT_TRUE(connection.waitForClose()) << entry.what;
        }
    }
}

TEST(ConnectionTest, AnswersContinueBeforeABodyItWillRead)
{
    const LocalBackend &backend = LocalBackend::shared();
    RawConnection connection(backend.url());
    ASSERT_TRUE(
        connection.send(requestHead("POST /auth/v1/signup HTTP/1.1",
                                    {"apikey: " + backend.anonKey(), "Content-Length: 2", "Expect: 100-continue"})));
    // The two bytes promised by Content-Length are held back until this interim answer is in. The
    // final status comes as a separate answer after the body.
    const std::optional<RawResponse> goOn = connection.read();
    ASSERT_TRUE(goOn);
    EXPECT_EQ(goOn->status, 100);
    ASSERT_TRUE(connection.send("{}"));
    const std::optional<RawResponse> answer = connection.read();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 400) << answer->body.toStdString();
}

} // namespace
} // namespace velto::test
