/*
 * Checks what BackendClient puts on the wire and how it reports the ways a request can fail, then
 * the storage and functions clients built on it. Tests send through a client to a local fake
 * server, which records requests and answers as its handler says: with a status, a delay, a
 * dropped connection or a cut body. Failures come back as BackendError, whose `failure` tells a
 * server's answer from a broken connection, a timeout, a closed client or an unreadable reply. The
 * closing tests also fix when a waiting request ends: inside the call that closes or destroys the
 * client.
 */
#include "data/backend/backend_client.h"
#include "data/backend/functions_client.h"
#include "data/backend/storage_client.h"
#include "support/backend_test_support.h"
#include "support/fake_backend_server.h"
#include "support/pending.h"
#include "support/settle.h"
#include "support/virtual_scheduler.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTcpServer>

#include "support/fixed_token.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

using namespace std::chrono_literals;

namespace velto::backend {
namespace {

using test::FixedToken;

struct ClientFixture {
    test::FakeBackendServer server;
    // The client needs the server's address, so the server has to be declared first.
    BackendClient client{server.url(), u"publishable"_s, BackendTimeouts{.request = 400ms, .function = 900ms}};
    FixedToken tokens;

    // Until a test sets tokens.token, requests go out as signed out.
    ClientFixture() { client.setAccessTokenSource(&tokens); }
};

TEST(BackendClientHeaders, CarryTheKeyAndTheUsersTokenWhenSignedIn)
{
    ClientFixture f;
    test::waitForTask(f.client.send(BackendApi::rest, HttpRequest{.path = u"/rest/v1/a"_s}));
    f.tokens.token = u"user-token"_s;
    test::waitForTask(f.client.send(BackendApi::rest, HttpRequest{.path = u"/rest/v1/b"_s}));
    // Authorization given with the request wins over the signed-in user: apiKey leaves the user's
    // token out, and bearer sends its own.
    test::waitForTask(
        f.client.send(BackendApi::auth, HttpRequest{.path = u"/auth/v1/c"_s, .authorization = Authorization::apiKey}));
    test::waitForTask(f.client.send(
        BackendApi::auth,
        HttpRequest{.path = u"/auth/v1/d"_s, .authorization = Authorization::bearer, .bearerToken = u"other"_s}));
    const auto &requests = f.server.requests();
    ASSERT_EQ(requests.size(), 4);
    for (const test::RecordedRequest &request : requests)
        EXPECT_EQ(request.header("apikey"), "publishable");
    EXPECT_FALSE(requests[0].hasHeader("authorization"));
    EXPECT_EQ(requests[1].header("authorization"), "Bearer user-token");
    EXPECT_FALSE(requests[2].hasHeader("authorization"));
    EXPECT_EQ(requests[3].header("authorization"), "Bearer other");
}

TEST(BackendClientHeaders, TrailingSlashesOfTheProjectAddressAreIgnored)
{
    test::FakeBackendServer server;
    // Joined without trimming, the address would leave extra slashes in front of /rest in the
    // target.
    BackendClient client(QUrl(server.url().toString() + u"//"_s), u"k"_s);
    test::waitForTask(client.send(BackendApi::rest, HttpRequest{.path = u"/rest/v1/events"_s}));
    EXPECT_EQ(server.requests().first().target, "/rest/v1/events");
}

TEST(BackendClientFailures, ServerErrorsKeepTheServersCodeAndMessage)
{
    struct Case {
        BackendApi api;
        int status;
        QByteArray body;
        QString code;
        QString message;
    };
    // Each service names its fields differently. In the second row the number 400 in `code` gives
    // way to `error_code`; storage takes its code from `error`; and a body that is not JSON
    // becomes the message, with no code.
    const QList<Case> cases{
        {BackendApi::rest, 409, R"({"code":"23505","message":"duplicate key","details":null,"hint":null})", u"23505"_s,
         u"duplicate key"_s},
        {BackendApi::auth, 400, R"({"code":400,"error_code":"invalid_credentials","msg":"Invalid login credentials"})",
         u"invalid_credentials"_s, u"Invalid login credentials"_s},
        {BackendApi::auth, 400, R"({"error":"invalid_grant","error_description":"Email not confirmed"})",
         u"invalid_grant"_s, u"Email not confirmed"_s},
        {BackendApi::storage, 400, R"({"statusCode":"413","error":"Payload too large","message":"too big"})",
         u"Payload too large"_s, u"too big"_s},
        {BackendApi::rest, 502, "Bad Gateway", QString(), u"Bad Gateway"_s},
    };
    for (const Case &c : cases) {
        ClientFixture f;
        f.server.setHandler(
            [&c](const test::RecordedRequest &) { return test::FakeResponse{.status = c.status, .body = c.body}; });
        const BackendError error = test::failureOf(f.client.send(c.api, HttpRequest{.path = u"/x"_s}));
        EXPECT_EQ(error.failure, BackendFailure::http);
        EXPECT_EQ(error.api, c.api);
        EXPECT_EQ(error.status, c.status);
        EXPECT_EQ(error.code, c.code) << c.body.constData();
        EXPECT_EQ(error.message, c.message) << c.body.constData();
        // The raw body is kept as well, so a caller can read fields that code and message leave
        // out.
        EXPECT_EQ(error.body, c.body);
    }
}

TEST(BackendClientFailures, ClosedPortIsASocketFailure)
{
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    // The system handed out a free port; closed again, nobody listens there and a connection is
    // refused.
    probe.close();
    BackendClient client(QUrl(u"http://127.0.0.1:%1"_s.arg(port)), u"k"_s);
    const BackendError error = test::failureOf(client.send(BackendApi::rest, HttpRequest{.path = u"/x"_s}));
    EXPECT_EQ(error.failure, BackendFailure::socket);
    // requestSent separates this from a connection lost later, when the server may already have
    // acted on the request.
    EXPECT_FALSE(error.requestSent);
}

TEST(BackendClientFailures, DroppedConnectionAfterTheRequestIsASocketFailureAfterSending)
{
    ClientFixture f;
    f.server.setHandler([](const test::RecordedRequest &) { return test::FakeResponse{.hangUp = true}; });
    const BackendError error = test::failureOf(f.client.send(BackendApi::rest, HttpRequest{.path = u"/x"_s}));
    EXPECT_EQ(error.failure, BackendFailure::socket);
    EXPECT_TRUE(error.requestSent);
}

// The status line arrived, the body did not: that is a broken connection, not the server's refusal.
TEST(BackendClientFailures, AnAnswerCutInItsBodyIsASocketFailure)
{
    ClientFixture f;
    f.server.setHandler([](const test::RecordedRequest &) {
        // Judged by its status alone, this 503 would be reported as BackendFailure::http.
        return test::FakeResponse{.status = 503, .body = R"({"message":"busy"})", .cutBody = true};
    });
    const BackendError error = test::failureOf(f.client.send(BackendApi::rest, HttpRequest{.path = u"/x"_s}));
    EXPECT_EQ(error.failure, BackendFailure::socket);
    EXPECT_TRUE(error.requestSent);
}

TEST(BackendClientFailures, SilentServerRunsIntoTheTransferTimeout)
{
    ClientFixture f;
    // Two seconds is beyond the 400 ms that the fixture allows a request.
    f.server.setHandler([](const test::RecordedRequest &) { return test::FakeResponse{.delay = 2s}; });
    const BackendError error = test::failureOf(f.client.send(BackendApi::rest, HttpRequest{.path = u"/x"_s}));
    EXPECT_EQ(error.failure, BackendFailure::timeout);
}

TEST(BackendClientFailures, FunctionsWaitLongerThanOtherRequests)
{
    ClientFixture f;
    // 600 ms lies between the two timeouts: past the 400 ms of a REST request, within the 900 ms
    // of a function. The same delay must therefore give one success and one timeout.
    f.server.setHandler([](const test::RecordedRequest &) { return test::FakeResponse{.body = "{}", .delay = 600ms}; });
    FunctionsClient functions(f.client);
    EXPECT_EQ(test::waitForTask(functions.invoke(u"hyper-handler"_s, {})), "{}");
    EXPECT_EQ(test::failureOf(f.client.send(BackendApi::rest, HttpRequest{.path = u"/x"_s})).failure,
              BackendFailure::timeout);
}

// Sends `attempts` times in a row, as a caller that tries again would, and records each failure.
[[nodiscard]] QCoro::Task<> sendRecording(BackendClient &client, int attempts, QList<BackendFailure> &failures)
{
    // The next try starts in the same resumption that delivered the failure, with no event loop
    // turn between, which is how a caller gets to call send() from inside close() or the
    // destructor.
    for (int attempt = 0; attempt < attempts; ++attempt) {
        try {
            auto sending = client.send(BackendApi::rest, HttpRequest{.path = u"/rest/v1/slow"_s});
            (void)co_await std::move(sending);
        } catch (const BackendError &error) {
            failures.append(error.failure);
        }
    }
}

// A token that comes when the test says so, as a renewal shared with other requests does.
class LateToken final : public AccessTokenSource
{
public:
    [[nodiscard]] QCoro::Task<std::optional<QString>> accessToken() override { co_return co_await token; }

    test::Pending<std::optional<QString>> token;
};

// The server holds every request: its answers wait on virtual time that never moves.
struct HeldFixture {
    HeldFixture()
    {
        server.setHandler([](const test::RecordedRequest &) { return test::FakeResponse{.delay = 1h}; });
    }

    // Built in this order: the server shares the time, and the client takes the server's address.
    // The client is held by pointer so that a test can destroy it while the server lives on.
    std::shared_ptr<test::VirtualScheduler> time = std::make_shared<test::VirtualScheduler>();
    test::FakeBackendServer server{time};
    std::unique_ptr<BackendClient> client = std::make_unique<BackendClient>(server.url(), u"publishable"_s);
};

TEST(BackendClientClosing, ARequestWaitingForItsAnswerEndsAsClosedThenAndOneTriedAgainAtOnce)
{
    const QList<std::pair<const char *, std::function<void(std::unique_ptr<BackendClient> &)>>> endings{
        {"closed", [](std::unique_ptr<BackendClient> &client) { client->close(); }},
        {"destroyed", [](std::unique_ptr<BackendClient> &client) { client.reset(); }},
    };
    for (const auto &[name, end] : endings) {
        HeldFixture f;
        QList<BackendFailure> failures;
        // The coroutine keeps a reference to the client and, in the `destroyed` case, sends its
        // second try while the destructor is still running. The destructor therefore has to end
        // waiting requests while the client can still refuse new ones.
        const QCoro::Task<> sending = sendRecording(*f.client, 2, failures);
        ASSERT_TRUE(test::settleUntil([&] { return f.server.requests().size() == 1; })) << name;
        EXPECT_TRUE(failures.isEmpty()) << name;
        end(f.client);
        // Ready without events being processed, so both failures came inside the call.
        EXPECT_TRUE(sending.isReady()) << name;
        EXPECT_EQ(failures, (QList<BackendFailure>{BackendFailure::closed, BackendFailure::closed})) << name;
        test::settleEvents();
        // Still one: the second try was refused without reaching the server.
        EXPECT_EQ(f.server.requests().size(), 1) << name;
    }
}

TEST(BackendClientClosing, ARequestWaitingForItsTokenWhenTheClientGoesFailsAsClosedWithoutGoingOut)
{
    // Declared before the fixture, so it outlives the client that was given its address.
    LateToken tokens;
    HeldFixture f;
    f.client->setAccessTokenSource(&tokens);
    QList<BackendFailure> failures;
    const QCoro::Task<> sending = sendRecording(*f.client, 1, failures);
    f.client.reset();
    // The token comes when the client is already gone. A send that goes on from here has to notice
    // that without touching the client, and end as closed instead of sending a request.
    tokens.token.resolve(u"t"_s);
    EXPECT_TRUE(sending.isReady());
    EXPECT_EQ(failures, QList<BackendFailure>{BackendFailure::closed});
    test::settleEvents();
    EXPECT_TRUE(f.server.requests().isEmpty());
}

TEST(BackendClientBodies, AnAnswersBodyStaysItsOwnWhileLaterAnswersArrive)
{
    ClientFixture f;
    // Dropped bodies leave their buffer to the next answer; kept ones must never be written over,
    // nor hold a buffer much larger than themselves.
    const struct {
        QByteArray body;
        bool kept;
    } answers[] = {{QByteArray(300'000, 'a'), false},
                   {QByteArray(200'000, 'b'), true},
                   {QByteArray(50'000, 'c'), false},
                   {QByteArray(30'000, 'd'), true},
                   {QByteArray(40'000, 'e'), false},
                   {"[]", true},
                   {QByteArray(), true}};
    qsizetype next = 0;
    // Each request takes the next body, so the loop has to send one request per entry; one more
    // would read past the end of `answers`.
    f.server.setHandler(
        [&](const test::RecordedRequest &) { return test::FakeResponse{.body = answers[next++].body}; });
    QList<QByteArray> kept;
    QList<QByteArray> expected;
    for (const auto &answer : answers) {
        const HttpReply reply =
            test::waitForTask(f.client.send(BackendApi::rest, HttpRequest{.method = "GET", .path = u"/rest/v1/t"_s}));
        EXPECT_EQ(reply.body, answer.body);
        // For the 30,000 byte body the limit is 60,064, far below the 300,000 bytes of the first
        // answer, so keeping a small body cannot pin a buffer grown for a large one. The 64 leaves
        // room for tiny bodies: `[]` may hold 68.
        EXPECT_LE(reply.body.capacity(), 2 * reply.body.size() + 64) << answer.body.size();
        if (answer.kept) {
            // QByteArray copies share their buffer, so a later answer written into it would show
            // in the last comparison.
            kept.append(reply.body);
            expected.append(answer.body);
        }
    }
    EXPECT_EQ(kept, expected);
}

TEST(JsonBodies, AnyJsonValueIsReadAndNonJsonIsABadReply)
{
    EXPECT_EQ(parseJsonBody(BackendApi::rest, "\"abc\""), QJsonValue(u"abc"_s));
    EXPECT_EQ(parseJsonBody(BackendApi::rest, "12"), QJsonValue(12));
    EXPECT_EQ(parseJsonBody(BackendApi::rest, "null"), QJsonValue(QJsonValue::Null));
    // An empty body, as a reply without content has, reads as null and not as an error.
    EXPECT_EQ(parseJsonBody(BackendApi::rest, ""), QJsonValue(QJsonValue::Null));
    EXPECT_EQ(parseJsonBody(BackendApi::rest, "[1]"), QJsonValue(QJsonArray{1}));
    EXPECT_EQ(parseJsonBody(BackendApi::rest, " [1, {\"a\": 2}]\n"),
              QJsonValue(QJsonArray{1, QJsonObject{{"a"_L1, 2}}}));
    EXPECT_EQ(parseJsonBody(BackendApi::rest, "{\"a\": [2]}"), QJsonValue(QJsonObject{{"a"_L1, QJsonArray{2}}}));
    // Exactly one value is allowed. A text such as `1,2` would slip through if bare values were
    // read by wrapping them in brackets, since [1,2] is a valid array.
    for (const QByteArray &bad : {QByteArray("<html>"), QByteArray("1,2"), QByteArray("1][2"), QByteArray("[1],[2]"),
                                  QByteArray("[1] [2]"), QByteArray("{\"a\": 1} 2"), QByteArray("[1")}) {
        try {
            (void)parseJsonBody(BackendApi::rest, bad);
            // Reached when nothing was thrown, so a text wrongly accepted does not pass in
            // silence.
            ADD_FAILURE() << bad.constData();
        } catch (const BackendError &error) {
            EXPECT_EQ(error.failure, BackendFailure::badReply);
        }
    }
}

TEST(Storage, UploadReplacesWithTypeAndCacheAge)
{
    ClientFixture f;
    f.tokens.token = u"t"_s;
    StorageClient storage(f.client);
    test::waitForTask(storage.upload(u"photos"_s, u"user-1/a b.jpg"_s, "JPEG", "image/jpeg"));
    const test::RecordedRequest &request = f.server.requests().first();
    EXPECT_EQ(request.method, "POST");
    // The space is encoded but the slash between folder and file is kept, as it is part of the
    // object's path.
    EXPECT_EQ(request.target.toStdString(), "/storage/v1/object/photos/user-1/a%20b.jpg");
    EXPECT_EQ(request.header("content-type"), "image/jpeg");
    EXPECT_EQ(request.header("cache-control"), "max-age=3600");
    // Lets an upload replace an object already stored under that path.
    EXPECT_EQ(request.header("x-upsert"), "true");
    EXPECT_EQ(request.header("authorization"), "Bearer t");
    EXPECT_EQ(request.body, "JPEG");
}

TEST(Storage, UploadRefusalCarriesTheStorageMessage)
{
    ClientFixture f;
    f.server.setHandler([](const test::RecordedRequest &) {
        return test::FakeResponse{
            .status = 403,
            .body =
                R"({"statusCode":"403","error":"Unauthorized","message":"new row violates row-level security policy"})"};
    });
    const StorageClient storage(f.client);
    const BackendError error = test::failureOf(storage.upload(u"photos"_s, u"x/y.jpg"_s, "b", "image/jpeg"));
    EXPECT_EQ(error.api, BackendApi::storage);
    EXPECT_EQ(error.message, u"new row violates row-level security policy"_s);
}

TEST(Storage, DownloadGivesTheBytesAndRemoveSendsPrefixesInOneRequest)
{
    ClientFixture f;
    f.server.setHandler([](const test::RecordedRequest &request) {
        // These bytes are not valid UTF-8, so a detour through text would change them. The space
        // after d8 also ends the escape, as the `b` of `bytes` is a hex digit too.
        return test::FakeResponse{.body = request.method == "GET" ? QByteArray("\xff\xd8 bytes") : QByteArray("[]")};
    });
    StorageClient storage(f.client);
    EXPECT_EQ(test::waitForTask(storage.download(u"photos"_s, u"u/p.jpg"_s)), "\xff\xd8 bytes");
    test::waitForTask(storage.remove(u"photos"_s, {u"u/a.jpg"_s, u"u/t_a.jpg"_s}));
    ASSERT_EQ(f.server.requests().size(), 2);
    EXPECT_EQ(f.server.requests()[0].target, "/storage/v1/object/photos/u/p.jpg");
    const test::RecordedRequest &removal = f.server.requests()[1];
    EXPECT_EQ(removal.method, "DELETE");
    // The target stops at the bucket; the objects are named in the body, which is why two files
    // need one request.
    EXPECT_EQ(removal.target, "/storage/v1/object/photos");
    EXPECT_EQ(QJsonDocument::fromJson(removal.body).object(),
              (QJsonObject{{u"prefixes"_s, QJsonArray{u"u/a.jpg"_s, u"u/t_a.jpg"_s}}}));
}

TEST(Functions, PostJsonWithTheUsersToken)
{
    ClientFixture f;
    f.tokens.token = u"t"_s;
    f.server.setHandler([](const test::RecordedRequest &) { return test::FakeResponse{.body = R"({"events":[]})"}; });
    const FunctionsClient functions(f.client);
    const QByteArray reply = test::waitForTask(functions.invoke(u"hyper-handler"_s, {{u"today"_s, u"2025-03-07"_s}}));
    EXPECT_EQ(reply, R"({"events":[]})");
    const test::RecordedRequest &request = f.server.requests().first();
    EXPECT_EQ(request.target, "/functions/v1/hyper-handler");
    EXPECT_EQ(request.header("authorization"), "Bearer t");
    EXPECT_EQ(request.header("content-type"), "application/json");
    EXPECT_EQ(QJsonDocument::fromJson(request.body).object().value(u"today"_s).toString(), u"2025-03-07"_s);
}

TEST(Functions, ErrorStatusOrRelayFlagIsAnErrorWithTheBody)
{
    struct Case {
        int status;
        bool relay;
    };
    // Status 200 with the relay flag is a failure too, and it is reported as BackendFailure::http
    // like the others. For 429 the status alone is enough.
    for (const Case &c : {Case{429, false}, Case{200, true}, Case{500, true}}) {
        ClientFixture f;
        f.server.setHandler([&c](const test::RecordedRequest &) {
            test::FakeResponse response{.status = c.status, .body = R"({"error":"quota_exceeded"})"};
            if (c.relay)
                response.headers.append(std::pair<QByteArray, QByteArray>("x-relay-error", "true"));
            return response;
        });
        const FunctionsClient functions(f.client);
        const BackendError error = test::failureOf(functions.invoke(u"hyper-handler"_s, {}));
        EXPECT_EQ(error.failure, BackendFailure::http);
        EXPECT_EQ(error.relayError, c.relay);
        // Taken from `error`, as the body has no `code`.
        EXPECT_EQ(error.code, u"quota_exceeded"_s);
        EXPECT_EQ(error.body, R"({"error":"quota_exceeded"})");
    }
}

} // namespace
} // namespace velto::backend
