/*
 * Runs the friend service against a fake HTTP server, so that the exact request can be inspected
 * and any reply, refusal or lost connection can be staged. FriendWire joins the server, a client
 * and the service. A test gives it a canned reply, waits for a call and then checks the recorded
 * request, the parsed result or the failure's message. Delayed replies follow a virtual clock, so
 * they arrive when the test advances it and not as real time passes.
 */
#include "data/backend/supabase_client.h"
#include "data/sync_exception.h"
#include "services/friends/supabase_friend_service.h"
#include "support/backend_test_support.h"
#include "support/fake_backend_server.h"
#include "support/fake_replies.h"
#include "support/settle.h"
#include "support/test_values.h"
#include "support/virtual_scheduler.h"
#include "support/wait_for_task.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

// What the friend service sends, what it reads back, and the messages its failures carry.
namespace velto {
namespace {

const QString kNetwork = u"저장하지 못했어요. 인터넷 연결을 확인해 주세요"_s;

// The service over a fake server that answers every request with `reply`, its delays kept by a
// virtual clock.
struct FriendWire {
    explicit FriendWire(test::FakeResponse answer = {}) : reply(std::move(answer))
    {
        // Reads reply at each request, so a test may still change it after construction, as the
        // one about free connections does with its delay. The handler holds this, so a FriendWire
        // must stay where it was built.
        server.setHandler([this](const test::RecordedRequest &) { return reply; });
    }

    [[nodiscard]] QJsonObject lastBody() const
    {
        // Needs at least one recorded request, so callers check the count first. A body that holds
        // no JSON object reads as an empty one.
        return QJsonDocument::fromJson(server.requests().last().body).object();
    }

    test::FakeResponse reply;
    // The order of the members matters: the server takes the scheduler, the client takes the
    // server's URL and the folder's path, and the service takes the client. They are destroyed in
    // reverse, so the folder is removed after the client has gone.
    std::shared_ptr<test::VirtualScheduler> scheduler = std::make_shared<test::VirtualScheduler>();
    test::FakeBackendServer server{scheduler};
    QTemporaryDir folder;
    backend::SupabaseClient client{
        server.url(), u"key"_s,
        backend::SupabaseOptions{.sessionFolder = folder.path(),
                                 .sessionBacking = backend::SessionStore::Backing::fileOnly}};
    SupabaseFriendService service{client};
};

TEST(FriendRequests, EachOperationCallsItsProcedureWithItsParameters)
{
    // The code "TOVAK-ab 1" must arrive unchanged, with its lower case and its space. Dates go out
    // as ISO text with four digits for the year, so 5 June 987 becomes 0987-06-05.
    const struct {
        const char *name;
        // Operations with a result are wrapped in a coroutine that awaits and drops it, so that
        // each row fits this one signature. The lambdas capture nothing, so no coroutine depends
        // on the lambda that started it.
        std::function<QCoro::Task<>(FriendService &)> call;
        QByteArray path;
        QJsonObject params;
    } cases[] = {
        {"list", [](FriendService &s) -> QCoro::Task<> { (void)co_await s.list(); }, "/rest/v1/rpc/my_friendships", {}},
        {"request by code",
         [](FriendService &s) -> QCoro::Task<> { (void)co_await s.requestByCode(u"TOVAK-ab 1"_s); },
         "/rest/v1/rpc/request_friend",
         {{u"p_code"_s, u"TOVAK-ab 1"_s}}},
        {"accept",
         [](FriendService &s) { return s.respond(u"f1"_s, true); },
         "/rest/v1/rpc/respond_friend_request",
         {{u"p_id"_s, u"f1"_s}, {u"p_accept"_s, true}}},
        {"refuse",
         [](FriendService &s) { return s.respond(u"f1"_s, false); },
         "/rest/v1/rpc/respond_friend_request",
         {{u"p_id"_s, u"f1"_s}, {u"p_accept"_s, false}}},
        {"a leap February",
         [](FriendService &s) -> QCoro::Task<> {
             (void)co_await s.eventsOf(u"u2"_s, QDate(2024, 2, 1), QDate(2024, 2, 29));
         },
         "/rest/v1/rpc/friend_events",
         {{u"p_friend"_s, u"u2"_s}, {u"p_from"_s, u"2024-02-01"_s}, {u"p_to"_s, u"2024-02-29"_s}}},
        {"one early day",
         [](FriendService &s) -> QCoro::Task<> {
             (void)co_await s.eventsOf(u"u2"_s, QDate(987, 6, 5), QDate(987, 6, 5));
         },
         "/rest/v1/rpc/friend_events",
         {{u"p_friend"_s, u"u2"_s}, {u"p_from"_s, u"0987-06-05"_s}, {u"p_to"_s, u"0987-06-05"_s}}},
    };
    for (const auto &c : cases) {
        // The reply has to suit the operation: request_friend answers with a single word, while
        // list and eventsOf need a list and would fail on an object.
        FriendWire wire(
            test::jsonReply(c.path.endsWith("request_friend") ? QJsonValue(u"requested"_s) : QJsonValue(QJsonArray())));
        test::waitForTask(c.call(wire.service));
        // Fatal, because first() and last() below need a request. It also shows that one call
        // makes a single request.
        ASSERT_EQ(wire.server.requests().size(), 1) << c.name;
        EXPECT_EQ(wire.server.requests().first().method, "POST") << c.name;
        EXPECT_EQ(wire.server.requests().first().path(), c.path) << c.name;
        EXPECT_EQ(wire.lastBody(), c.params) << c.name;
    }
}

TEST(FriendRequests, RemovingDeletesTheOneRelationByItsId)
{
    FriendWire wire;
    test::waitForTask(wire.service.remove(u"f 1&x"_s));
    ASSERT_EQ(wire.server.requests().size(), 1);
    const test::RecordedRequest &request = wire.server.requests().first();
    EXPECT_EQ(request.method, "DELETE");
    EXPECT_EQ(request.path(), "/rest/v1/friendships");
    // The space becomes %20 and the ampersand %26. Left as it is, the ampersand would end the
    // filter after "f 1" and start another query parameter.
    EXPECT_EQ(request.query(), "id=eq.f%201%26x");
}

TEST(FriendRequests, TheServersWordBecomesTheRequestResult)
{
    // The empty word and null both fall back to notFound, so a reply without a usable word does
    // not raise a failure.
    const std::pair<QJsonValue, FriendRequestResult::Value> cases[] = {
        {u"requested"_s, FriendRequestResult::requested},
        {u"accepted"_s, FriendRequestResult::accepted},
        {u"already_friends"_s, FriendRequestResult::alreadyFriends},
        {u"already_requested"_s, FriendRequestResult::alreadyRequested},
        {u"self"_s, FriendRequestResult::self},
        {u"limit"_s, FriendRequestResult::limit},
        {u"not_found"_s, FriendRequestResult::notFound},
        {u""_s, FriendRequestResult::notFound},
        {QJsonValue(), FriendRequestResult::notFound},
    };
    for (const auto &[word, result] : cases) {
        FriendWire wire(test::jsonReply(word));
        EXPECT_EQ(test::waitForTask(wire.service.requestByCode(u"TOVAK-AB12"_s)), result)
            << word.toString().toStdString();
    }
}

TEST(FriendRequests, ListsKeepTheServersOrderAndAnEmptyReplyIsAnEmptyList)
{
    // f2 comes before f1 on purpose: sorting by id would swap them. The rows carry just the three
    // required keys, so the optional ones may be absent.
    const QJsonArray rows{
        QJsonObject{{u"id"_s, u"f2"_s}, {u"direction"_s, u"incoming"_s}, {u"other_id"_s, u"b"_s}},
        QJsonObject{{u"id"_s, u"f1"_s}, {u"direction"_s, u"friend"_s}, {u"other_id"_s, u"a"_s}},
    };
    FriendWire wire(test::jsonReply(rows));
    const QList<Friendship> listed = test::waitForTask(wire.service.list());
    ASSERT_EQ(listed.size(), 2);
    EXPECT_EQ(listed[0].id, u"f2"_s);
    EXPECT_EQ(listed[1].id, u"f1"_s);

    FriendWire empty(test::jsonReply(QJsonArray()));
    EXPECT_TRUE(test::waitForTask(empty.service.list()).isEmpty());
    EXPECT_TRUE(test::waitForTask(empty.service.eventsOf(u"a"_s, QDate(2026, 3, 1), QDate(2026, 3, 31))).isEmpty());
}

TEST(FriendRequests, RefusalsCarryTheFirstMatchingMessageAndOthersTheServersOwnWords)
{
    // Some texts match two messages, which fixes the order of the checks: the friend limit wins
    // over "blocked", and "blocked" wins over too many attempts. Matching is case-sensitive, so
    // "Blocked" and "Friend Limit" are shown as the server's own words in parentheses.
    const std::pair<QString, QString> cases[] = {
        {u"friend limit reached: at most 100 friends"_s, u"친구는 최대 100명까지 만들 수 있어요"_s},
        {u"blocked: no friend request is possible with this user"_s, u"이 사람에게는 친구 신청을 보낼 수 없어요"_s},
        {u"blocked, and the friend limit too"_s, u"친구는 최대 100명까지 만들 수 있어요"_s},
        {u"Blocked"_s, u"처리하지 못했어요 (Blocked)"_s},
        {u"Friend Limit"_s, u"처리하지 못했어요 (Friend Limit)"_s},
        {u"too many friend code attempts: try again later"_s,
         u"친구 코드를 너무 많이 입력했어요. 잠시 후 다시 시도해 주세요"_s},
        {u"blocked: too many friend code attempts"_s, u"이 사람에게는 친구 신청을 보낼 수 없어요"_s},
        {u"Too Many Friend Code Attempts"_s, u"처리하지 못했어요 (Too Many Friend Code Attempts)"_s},
        {u"not friends"_s, u"처리하지 못했어요 (not friends)"_s},
    };
    for (const auto &[serverMessage, message] : cases) {
        FriendWire wire(test::refusalReply(serverMessage));
        EXPECT_EQ(test::failureMessageOf(wire.service.requestByCode(u"TOVAK-AB12"_s)), message)
            << serverMessage.toStdString();
        // Answering a request translates refusals in the same way as sending one.
        EXPECT_EQ(test::failureMessageOf(wire.service.respond(u"f1"_s, true)), message) << serverMessage.toStdString();
    }
}

TEST(FriendRequests, LostConnectionsAndRepliesOfTheWrongShapeReadAsNetworkTrouble)
{
    // Both reads get each reply below, so a row has to be wrong for both: this one lacks other_id
    // for list() and event_id for eventsOf(), and the event row lacks the id that list() needs.
    const QJsonObject friendWithoutOther{{u"id"_s, u"f1"_s}, {u"direction"_s, u"friend"_s}};
    const QJsonObject eventWithBadTime{{u"event_id"_s, u"e1"_s}, {u"start_at"_s, u"곧"_s}, {u"end_at"_s, u"곧"_s}};
    const struct {
        const char *name;
        test::FakeResponse reply;
    } cases[] = {
        {"hang up", test::FakeResponse{.hangUp = true}},
        {"no list", test::jsonReply(QJsonObject{{u"id"_s, u"f1"_s}})},
        {"a row that is no object", test::jsonReply(QJsonArray{u"f1"_s})},
        {"a friend without other_id", test::jsonReply(QJsonArray{friendWithoutOther})},
        {"an entry whose time cannot be read", test::jsonReply(QJsonArray{eventWithBadTime})},
        {"a body that is no JSON", test::FakeResponse{.body = "<html>"}},
    };
    for (const auto &c : cases) {
        FriendWire wire(c.reply);
        EXPECT_EQ(test::failureMessageOf(wire.service.list()), kNetwork) << c.name;
        EXPECT_EQ(test::failureMessageOf(wire.service.eventsOf(u"u2"_s, QDate(2026, 3, 1), QDate(2026, 3, 31))),
                  kNetwork)
            << c.name;
    }
    // A refusal that arrives whole is no network trouble, so its words are shown.
    FriendWire refusedDelete(test::refusalReply(u"permission denied"_s, 403));
    EXPECT_EQ(test::failureMessageOf(refusedDelete.service.remove(u"f1"_s)),
              u"처리하지 못했어요 (permission denied)"_s);
}

// Holds every answer until the test moves the virtual clock.
[[nodiscard]] QCoro::Task<> reading(FriendService &service, QString friendId, int &done)
{
    (void)co_await service.eventsOf(std::move(friendId), QDate(2026, 3, 1), QDate(2026, 3, 31));
    // Reached after the read has succeeded. The counter belongs to the test and has to outlive
    // these coroutines.
    ++done;
}

TEST(FriendRequests, ReadsOfFriendsEventsLeaveConnectionsFreeForEverythingElse)
{
    FriendWire wire(test::jsonReply(QJsonArray()));
    // Set before the first request. Answers now fall due after one second of virtual time, so
    // however long the waits below take, no read finishes and frees its place.
    wire.reply.delay = 1s;
    const auto arrived = [&wire](const QByteArray &path) {
        return std::count_if(wire.server.requests().begin(), wire.server.requests().end(),
                             [&path](const test::RecordedRequest &request) { return request.path() == path; });
    };
    const int limit = SupabaseFriendService::concurrentEventReads;
    int done = 0;
    // The tasks are dropped on purpose: QCoro starts each at once and lets it run on by itself,
    // and done tells when it has finished. Three more are started than may run together.
    for (int i = 0; i < limit + 3; ++i)
        (void)reading(wire.service, u"friend-%1"_s.arg(i), done);
    ASSERT_TRUE(QTest::qWaitFor([&] { return arrived("/rest/v1/rpc/friend_events") == limit; }));

    std::optional<QList<Friendship>> listed;
    // Kept in a variable because the coroutine goes on using the lambda's captures after it has
    // been suspended. A temporary lambda would be gone by then.
    const auto listing = [&]() -> QCoro::Task<> { listed = co_await wire.service.list(); };
    (void)listing();
    EXPECT_TRUE(QTest::qWaitFor([&] { return arrived("/rest/v1/rpc/my_friendships") == 1; }))
        << "another request goes out while the friends' reads wait";
    // Gives a surplus read the chance to go out; without this the count could be right just
    // because its event was still pending.
    test::settleEvents();
    EXPECT_EQ(arrived("/rest/v1/rpc/friend_events"), limit) << "the other reads wait for a free place";

    // One step of the clock is not enough: the first second releases the running reads, their
    // places go to the three that waited, and the answers to those fall due a second later. So the
    // clock moves on with each check.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        wire.scheduler->advance(1s);
        test::settleEvents();
        return done == limit + 3 && listed.has_value();
    }));
    // Each read went out once, with none lost or repeated.
    EXPECT_EQ(arrived("/rest/v1/rpc/friend_events"), limit + 3);
}

} // namespace
} // namespace velto
