/*
 * Checks how the project address and client key are read from the environment, and how a check of
 * the server's health becomes a status with a text for the user. A test sets both variables, runs
 * the check to its end against a fake server on a local port and compares kind and detail. The
 * requests the server recorded show whether it was asked at all. The variables belong to the whole
 * process, so they are held in scoped objects that have to live until the check has read them.
 */
#include "data/backend/supabase_server_checker.h"
#include "data/backend/supabase_setup.h"
#include "support/backend_test_support.h"
#include "support/fake_backend_server.h"
#include "support/settle.h"
#include "support/virtual_scheduler.h"

#include <QTcpServer>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

using namespace std::chrono_literals;

namespace velto {
namespace {

// Expected when no answer comes because the connection is refused or dropped, but not when the
// server is merely slow.
const QString kUnreachable = u"서버에 연결할 수 없어요 (주소나 인터넷을 확인해 주세요)"_s;
// Expected for an address that is turned down before a request goes out.
const QString kBadUrl = u"Project URL 형식이 올바르지 않아요"_s;

// Values are passed on untrimmed, so trimming is left to the code under test. Both variables stay
// set until the task has finished, and a new checker serves each call.
ServerStatus checkWith(const QByteArray &url, const QByteArray &key)
{
    const test::ScopedEnvironment address("VELTO_SUPABASE_URL", url);
    const test::ScopedEnvironment clientKey("VELTO_SUPABASE_KEY", key);
    SupabaseServerChecker checker;
    return test::waitForTask(checker.check());
}

// A value of blanks alone counts as absent: two spaces as the address, or a space and a tab as the
// key, leave the setup unconfigured.
TEST(SupabaseSetupConfiguration, NeedsBothTrimmedValues)
{
    struct Case {
        QByteArray url;
        QByteArray key;
        bool configured;
    };
    for (const Case &c : {Case{"https://example.supabase.co", "sb_publishable_x", true},
                          Case{"https://example.supabase.co", "", false}, Case{"", "sb_publishable_x", false},
                          Case{"  ", "sb_publishable_x", false}, Case{"https://example.supabase.co", " \t", false}}) {
        const test::ScopedEnvironment address("VELTO_SUPABASE_URL", c.url);
        const test::ScopedEnvironment clientKey("VELTO_SUPABASE_KEY", c.key);
        EXPECT_EQ(SupabaseSetup::isConfigured(), c.configured) << c.url.constData() << " / " << c.key.constData();
    }
}

// Line breaks are trimmed as well as spaces, as a pasted address may end in one.
TEST(SupabaseSetupConfiguration, TrimsTheValues)
{
    const test::ScopedEnvironment address("VELTO_SUPABASE_URL", "  https://example.supabase.co \n");
    const test::ScopedEnvironment clientKey("VELTO_SUPABASE_KEY", " key ");
    EXPECT_EQ(SupabaseSetup::configuration().projectUrl, u"https://example.supabase.co"_s);
    EXPECT_EQ(SupabaseSetup::configuration().clientKey, u"key"_s);
}

TEST(ServerCheck, WithoutAddressOrKeySaysSoAndAsksNothing)
{
    test::FakeBackendServer server;
    const QByteArray url = server.url().toString().toUtf8();
    // The first pair holds the address of a running server, so the empty request list below shows
    // that a missing key alone stops the check.
    for (const auto &[address, key] : {std::pair<QByteArray, QByteArray>{url, ""}, {"", "key"}, {"", ""}}) {
        const ServerStatus status = checkWith(address, key);
        EXPECT_EQ(status.kind, ServerStatusKind::notConfigured);
        EXPECT_EQ(status.detail, u"URL 과 키가 아직 없어요"_s);
    }
    EXPECT_TRUE(server.requests().isEmpty());
}

// The first three addresses lack a scheme, although localhost: can be parsed as one, and the last
// two have a scheme but no host.
TEST(ServerCheck, AddressWithoutSchemeOrHostIsRefusedWithoutARequest)
{
    test::FakeBackendServer server;
    // The port is the fake server's own, so a check that filled in the scheme by itself would be
    // recorded as a request.
    const QByteArray port = QByteArray::number(server.port());
    for (const QByteArray &address :
         {QByteArray("127.0.0.1:" + port), QByteArray("example.supabase.co"), QByteArray("localhost:" + port),
          QByteArray("https://"), QByteArray("http:///")}) {
        const ServerStatus status = checkWith(address, "key");
        EXPECT_EQ(status, (ServerStatus{ServerStatusKind::failed, kBadUrl})) << address.constData();
    }
    EXPECT_TRUE(server.requests().isEmpty());
}

// The base address with zero, one or three slashes at its end must lead to the same path, without
// doubled slashes.
TEST(ServerCheck, TrailingSlashesGiveOneHealthPath)
{
    test::FakeBackendServer server;
    for (const QByteArray &slashes : {QByteArray(""), QByteArray("/"), QByteArray("///")})
        EXPECT_EQ(checkWith(server.url().toString().toUtf8() + slashes, " the-key ").kind, ServerStatusKind::ok);
    // Three checks, one request each.
    ASSERT_EQ(server.requests().size(), 3);
    for (const test::RecordedRequest &request : server.requests()) {
        EXPECT_EQ(request.method, "GET");
        EXPECT_EQ(request.target, "/auth/v1/health");
        EXPECT_EQ(request.header("apikey"), "the-key");
        // The key travels in the apikey header alone and is not sent as a bearer token.
        EXPECT_FALSE(request.hasHeader("authorization"));
    }
}

TEST(ServerCheck, MapsTheStatusCode)
{
    struct Case {
        int status;
        QByteArray body;
        ServerStatus expected;
    };
    const QString keyText = u"Publishable key 가 올바르지 않아요"_s;
    // A 200 is ok with or without a body, and its detail is the host without the port. 401 and 403
    // blame the key whatever the body says. Other codes are shown as they are, followed by a dot
    // and the body if there is one, so 502 with an empty body ends after the number.
    const QList<Case> cases{
        {200, "{\"description\":\"GoTrue\"}", {ServerStatusKind::ok, u"127.0.0.1"_s}},
        {200, "", {ServerStatusKind::ok, u"127.0.0.1"_s}},
        {401, "{\"message\":\"Invalid API key\"}", {ServerStatusKind::failed, keyText}},
        {403, "", {ServerStatusKind::failed, keyText}},
        {500, "boom 고장", {ServerStatusKind::failed, u"서버 응답 500 · boom 고장"_s}},
        {502, "", {ServerStatusKind::failed, u"서버 응답 502"_s}},
        {404, "{}", {ServerStatusKind::failed, u"서버 응답 404 · {}"_s}},
    };
    for (const Case &c : cases) {
        // The handler refers to the current case, so the server lives no longer than one round.
        test::FakeBackendServer server;
        server.setHandler(
            [&c](const test::RecordedRequest &) { return test::FakeResponse{.status = c.status, .body = c.body}; });
        EXPECT_EQ(checkWith(server.url().toString().toUtf8(), "key"), c.expected) << c.status;
    }
}

TEST(ServerCheck, FailureTextsNeverNameTheServersAddress)
{
    test::FakeBackendServer server;
    const QString address = server.url().toString();
    const QString host = server.url().host();
    const QString port = QString::number(server.port());
    const QByteArray body =
        (u"no route to "_s + address + u"/x via "_s + host + u':' + port + u" ("_s + host + u')').toUtf8();
    server.setHandler(
        [body](const test::RecordedRequest &) { return test::FakeResponse{.status = 500, .body = body}; });
    EXPECT_EQ(checkWith(address.toUtf8(), "key").detail, u"서버 응답 500 · no route to 서버/x via 서버 (서버)"_s);
}

// The bytes ff and fe cannot occur in UTF-8, so the check fails in spite of the status 200.
TEST(ServerCheck, BodyThatIsNotUtf8IsAFailureOfItsOwn)
{
    test::FakeBackendServer server;
    server.setHandler(
        [](const test::RecordedRequest &) { return test::FakeResponse{.status = 200, .body = "ok \xff\xfe"}; });
    const ServerStatus status = checkWith(server.url().toString().toUtf8(), "key");
    EXPECT_EQ(status.kind, ServerStatusKind::failed);
    EXPECT_TRUE(status.detail.startsWith(u"확인하지 못했어요 ("_s)) << status.detail.toStdString();
}

TEST(ServerCheck, ClosedPortGivesTheConnectionText)
{
    // Listening without naming a port lets the system pick a free one. Once closed, that port
    // refuses connections.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();
    const ServerStatus status = checkWith("http://127.0.0.1:" + QByteArray::number(port), "key");
    EXPECT_EQ(status, (ServerStatus{ServerStatusKind::failed, kUnreachable}));
}

// Here the server takes the request and hangs up without an answer, which reads the same to the
// user as a refused connection.
TEST(ServerCheck, DroppedConnectionGivesTheConnectionText)
{
    test::FakeBackendServer server;
    server.setHandler([](const test::RecordedRequest &) { return test::FakeResponse{.hangUp = true}; });
    EXPECT_EQ(checkWith(server.url().toString().toUtf8(), "key"),
              (ServerStatus{ServerStatusKind::failed, kUnreachable}));
}

// The server was reached but is too slow, so the text must not send the user off to check the
// address.
TEST(ServerCheck, AnswerAfterElevenSecondsIsNotTheConnectionText)
{
    // Checker and server share this clock, which puts the limit at 10 s and the answer at 11 s on
    // one time line.
    const auto time = std::make_shared<test::VirtualScheduler>();
    test::FakeBackendServer server(time);
    server.setHandler([](const test::RecordedRequest &) { return test::FakeResponse{.status = 200, .delay = 11s}; });
    const test::ScopedEnvironment address("VELTO_SUPABASE_URL", server.url().toString().toUtf8());
    const test::ScopedEnvironment clientKey("VELTO_SUPABASE_KEY", "key");
    SupabaseServerChecker checker(time);
    // checkWith would wait for the end at once, but the clock has to be moved while the check is
    // still open.
    QCoro::Task<ServerStatus> checking = checker.check();
    // Once the request is out, the limit on connecting gives way to the one on the answer.
    ASSERT_TRUE(test::settleUntil([&] { return time->nextDue() == 10s; }));
    // The limit at 10 s falls due before the answer at 11 s.
    time->advance(11s);
    const ServerStatus status = test::waitForTask(std::move(checking));
    EXPECT_EQ(status.kind, ServerStatusKind::failed);
    EXPECT_TRUE(status.detail.startsWith(u"확인하지 못했어요 ("_s)) << status.detail.toStdString();
    EXPECT_NE(status.detail, kUnreachable);
}

// Two checks run on one checker at the same time, and neither may take over the other's address or
// answer.
TEST(ServerCheck, OverlappingChecksEachGetTheirOwnAnswer)
{
    test::FakeBackendServer fast;
    test::FakeBackendServer slow;
    slow.setHandler([](const test::RecordedRequest &) { return test::FakeResponse{.status = 502, .delay = 300ms}; });
    const test::ScopedEnvironment clientKey("VELTO_SUPABASE_KEY", "key");
    // Held in an optional so that the address can be replaced while the first check is running.
    std::optional<test::ScopedEnvironment> address(std::in_place, "VELTO_SUPABASE_URL", slow.url().toString().toUtf8());
    SupabaseServerChecker checker;
    QCoro::Task<ServerStatus> first = checker.check();
    // The first check has read the slow address by now, so the change affects the second one
    // alone.
    address.reset();
    address.emplace("VELTO_SUPABASE_URL", fast.url().toString().toUtf8());
    EXPECT_EQ(test::waitForTask(checker.check()).kind, ServerStatusKind::ok);
    EXPECT_EQ(test::waitForTask(std::move(first)).detail, u"서버 응답 502"_s);
}

} // namespace
} // namespace velto
