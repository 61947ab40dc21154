/*
 * Checks the safety service on two levels. The first tests give it a fake server, which records
 * each request and sends back a reply chosen by the test, so they can compare exact paths, bodies
 * and failure texts. The later ones run it as one signed-in user, with a second user as the
 * target, and judge a call by what the next call returns: a block must show up in the list, and a
 * used-up allowance must turn into its own message. Both levels drive the asynchronous calls to
 * their end before looking at the result.
 */
#include "data/backend/supabase_client.h"
#include "data/sync_exception.h"
#include "models/time_range.h"
#include "services/safety/supabase_safety_service.h"
#include "support/backend_test_support.h"
#include "support/fake_backend_server.h"
#include "support/fake_replies.h"
#include "support/fake_server_client.h"
#include "support/signed_in_user.h"
#include "support/test_values.h"
#include "support/wait_for_task.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUuid>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// Blocking and reporting: what the service sends and reads, its failure messages, and the same
// against the local test backend.
namespace velto {
namespace {

const QString kNetwork = u"저장하지 못했어요. 인터넷 연결을 확인해 주세요"_s;

// The service over a fake server that answers every request with `reply`.
struct SafetyWire {
    explicit SafetyWire(const test::FakeResponse &reply = {})
    {
        // Captured by value because the handler runs long after the constructor's reference
        // parameter, possibly a temporary, has gone.
        server.setHandler([reply](const test::RecordedRequest &) { return reply; });
    }

    [[nodiscard]] QJsonObject lastBody() const
    {
        // Needs at least one recorded request, so callers first assert that there is one.
        return QJsonDocument::fromJson(server.requests().last().body).object();
    }

    // The order of these three matters: the client is built from the server and the service from
    // the client, and destruction runs the other way, so neither loses what it was built on.
    test::FakeBackendServer server;
    test::FakeServerClient client{server};
    SupabaseSafetyService service{*client};
};

TEST(SafetyRequests, ReportsSendTheReasonsCodeTheTrimmedDetailAndTheBlockChoice)
{
    const struct {
        const char *name;
        // Takes the service as a parameter because each case runs against its own new one, which
        // does not exist yet when the table is built.
        std::function<QCoro::Task<>(SafetyService &)> call;
        QByteArray path;
        QJsonObject params;
    } cases[] = {
        {"block",
         [](SafetyService &s) { return s.block(u"u2"_s); },
         "/rest/v1/rpc/block_user",
         {{u"p_user"_s, u"u2"_s}}},
        {"unblock",
         [](SafetyService &s) { return s.unblock(u"u2"_s); },
         "/rest/v1/rpc/unblock_user",
         {{u"p_user"_s, u"u2"_s}}},
        {"report a user and block",
         [](SafetyService &s) {
             // The padding and the line break must be gone from the expected detail, while the
             // reason travels as its code in text form.
             return s.reportUser(u"u2"_s, ReportReason(ReportReason::inappropriate), true, u"  욕설 \n"_s);
         },
         "/rest/v1/rpc/report_user",
         {{u"p_user"_s, u"u2"_s},
          {u"p_reason"_s, u"inappropriate"_s},
          {u"p_detail"_s, u"욕설"_s},
          {u"p_block"_s, true}}},
        {"report a message with blank detail",
         [](SafetyService &s) { return s.reportMessage(u"m1"_s, ReportReason(ReportReason::spam), false, u"   "_s); },
         "/rest/v1/rpc/report_message",
         {{u"p_message"_s, u"m1"_s}, {u"p_reason"_s, u"spam"_s}, {u"p_detail"_s, u""_s}, {u"p_block"_s, false}}},
    };
    for (const auto &c : cases) {
        SafetyWire wire;
        test::waitForTask(c.call(wire.service));
        // Stops the test here when the count is wrong, since reading the first request or the last
        // body of an empty list is not allowed. Exactly one also rules out a repeated send.
        ASSERT_EQ(wire.server.requests().size(), 1) << c.name;
        EXPECT_EQ(wire.server.requests().first().path(), c.path) << c.name;
        // Compares the whole object, so an extra or missing parameter fails too. A blank detail
        // must therefore be sent as an empty string, not left out.
        EXPECT_EQ(wire.lastBody(), c.params) << c.name;
    }
}

TEST(SafetyRequests, BlockedUsersReadTheirTimesAsMomentsAndNowWhenUnreadable)
{
    const QDateTime now = test::at(2026, 3, 5, 12);
    // The clock is a replaceable global. It is put back right after the reply has been read and
    // before the first ASSERT, whose early return would otherwise leave the fixed time to later
    // tests.
    const auto clock = veltoNow;
    veltoNow = [now] { return now; };
    // The four rows cover a time with a zone, a time without one, a null and a number. The last
    // two cannot be read as a time, so they become the fixed noon set above instead of failing the
    // list.
    SafetyWire wire(test::jsonReply(QJsonArray{
        QJsonObject{{u"user_id"_s, u"u1"_s}, {u"nickname"_s, u"민지"_s}, {u"blocked_at"_s, u"2026-03-05T00:00:00Z"_s}},
        QJsonObject{{u"user_id"_s, u"u2"_s}, {u"blocked_at"_s, u"2026-03-05T09:30:00"_s}},
        QJsonObject{{u"user_id"_s, u"u3"_s}, {u"nickname"_s, QJsonValue::Null}, {u"blocked_at"_s, QJsonValue::Null}},
        QJsonObject{{u"user_id"_s, u"u4"_s}, {u"blocked_at"_s, 17}},
    }));
    const QList<BlockedUser> users = test::waitForTask(wire.service.blocks());
    veltoNow = clock;
    ASSERT_EQ(users.size(), 4);
    EXPECT_EQ(users[0].userId, u"u1"_s);
    EXPECT_EQ(users[0].nickname, u"민지"_s);
    EXPECT_EQ(users[0].blockedAt, QDateTime(QDate(2026, 3, 5), QTime(0, 0), Qt::UTC));
    // QDateTime equality compares moments whatever their time spec, so the comparison above would
    // pass for a UTC value as well. This line is what demands the conversion to local time.
    EXPECT_EQ(users[0].blockedAt.timeSpec(), Qt::LocalTime);
    EXPECT_EQ(users[1].blockedAt, test::at(2026, 3, 5, 9, 30)) << "no zone: local time";
    // An empty string and a null one compare equal here, so a null nickname may be read as either.
    EXPECT_EQ(users[2].nickname, QString());
    EXPECT_EQ(users[2].blockedAt, now);
    EXPECT_EQ(users[3].blockedAt, now);
    // An empty body parses to a null document whose object is empty, so this holds for both no
    // body and an empty object.
    EXPECT_EQ(QJsonDocument::fromJson(wire.server.requests().first().body).object(), QJsonObject());
}

TEST(SafetyFailures, RefusalsMapByTheirFirstMatchingTextOthersReadAsNetworkTrouble)
{
    // The first two replies contain several known texts at once and so fix the precedence: the
    // report limit, then the missing message, then the invalid user. Matching is case-sensitive:
    // "Invalid User" misses and is shown in the general message, with the server's own words in
    // brackets.
    const struct {
        test::FakeResponse reply;
        QString message;
    } cases[] = {
        {test::refusalReply(u"too many reports today; message not found; invalid user"_s),
         u"오늘은 더 이상 신고할 수 없어요. 내일 다시 해 주세요"_s},
        {test::refusalReply(u"message not found, invalid user"_s), u"이 메시지를 찾을 수 없어요"_s},
        {test::refusalReply(u"invalid user"_s), u"나 자신은 차단·신고할 수 없어요"_s},
        {test::refusalReply(u"Invalid User"_s), u"처리하지 못했어요 (Invalid User)"_s},
        {test::refusalReply(u"invalid reason"_s), u"처리하지 못했어요 (invalid reason)"_s},
        {test::FakeResponse{.hangUp = true}, kNetwork},
    };
    for (const auto &c : cases) {
        SafetyWire wire(c.reply);
        // Every reply goes through a block call, even those about reports, so it is the text of
        // the refusal that picks the message here.
        EXPECT_EQ(test::failureMessageOf(wire.service.block(u"u2"_s)), c.message) << c.reply.body.data();
    }
    // Unlike an unreadable time, a missing user id has no fallback: the call fails as a whole,
    // with the same message as a broken connection.
    SafetyWire shapeless(test::jsonReply(QJsonArray{QJsonObject{{u"nickname"_s, u"이름만"_s}}}));
    EXPECT_EQ(test::failureMessageOf(shapeless.service.blocks()), kNetwork) << "a row without user_id";
}

// GoogleTest builds a new fixture for each test, so both users are constructed anew every time.
// The service uses ana's client and must be declared after her.
class SafetyOverBackend : public ::testing::Test
{
protected:
    test::SignedInUser ana{u"아나"_s};
    test::SignedInUser ben{u"벤"_s};
    SupabaseSafetyService safety{ana.client()};
};

TEST_F(SafetyOverBackend, BlockingListsTheUserAndUnblockingLiftsIt)
{
    // The friendship is what makes the nickname appear in the list below; the test for strangers
    // leaves this step out and gets none.
    test::makeFriends(ana, ben);
    EXPECT_TRUE(test::waitForTask(safety.blocks()).isEmpty());
    test::waitForTask(safety.block(ben.id()));
    const QList<BlockedUser> blocked = test::waitForTask(safety.blocks());
    ASSERT_EQ(blocked.size(), 1);
    EXPECT_EQ(blocked.first().userId, ben.id());
    EXPECT_EQ(blocked.first().nickname, u"벤"_s);
    // Allows a minute in either direction, as the time need not come from the same clock reading
    // as the one taken here.
    EXPECT_LT(qAbs(blocked.first().blockedAt.secsTo(QDateTime::currentDateTime())), 60);
    test::waitForTask(safety.unblock(ben.id()));
    EXPECT_TRUE(test::waitForTask(safety.blocks()).isEmpty());
}

// Knowing someone's id is not knowing their name: a stranger blocked comes without one.
TEST_F(SafetyOverBackend, AStrangerBlockedIsListedWithoutAName)
{
    test::waitForTask(safety.block(ben.id()));
    const QList<BlockedUser> blocked = test::waitForTask(safety.blocks());
    ASSERT_EQ(blocked.size(), 1);
    EXPECT_EQ(blocked.first().userId, ben.id());
    EXPECT_EQ(blocked.first().nickname, QString());
}

TEST_F(SafetyOverBackend, OneselfCannotBeBlockedOrReported)
{
    EXPECT_EQ(test::failureMessageOf(safety.block(ana.id())), u"나 자신은 차단·신고할 수 없어요"_s);
    EXPECT_EQ(test::failureMessageOf(safety.reportUser(ana.id(), ReportReason(ReportReason::spam), false, {})),
              u"나 자신은 차단·신고할 수 없어요"_s);
}

TEST_F(SafetyOverBackend, AReportWithTheBlockChoiceBlocksAndAMissingMessageIsNamed)
{
    test::waitForTask(safety.reportUser(ben.id(), ReportReason(ReportReason::abuse), true, u"  그만  "_s));
    ASSERT_EQ(test::waitForTask(safety.blocks()).size(), 1);
    // A new random id is well formed but matches no message, so the refusal is about the missing
    // message and not about the shape of the id.
    EXPECT_EQ(test::failureMessageOf(safety.reportMessage(QUuid::createUuid().toString(QUuid::WithoutBraces),
                                                          ReportReason(ReportReason::other), false, {})),
              u"이 메시지를 찾을 수 없어요"_s);
}

TEST_F(SafetyOverBackend, TheDailyReportLimitHasItsOwnMessage)
{
    // Ten reports, i from 0 to 9, use up the day's allowance, and the eleventh is refused. All
    // name the same person, so repeats count too.
    for (int i = 0; i < 10; ++i)
        test::waitForTask(safety.reportUser(ben.id(), ReportReason(ReportReason::spam), false, {}));
    EXPECT_EQ(test::failureMessageOf(safety.reportUser(ben.id(), ReportReason(ReportReason::spam), false, {})),
              u"오늘은 더 이상 신고할 수 없어요. 내일 다시 해 주세요"_s);
}

} // namespace
} // namespace velto
