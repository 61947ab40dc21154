/*
 * Calls database functions through the gateway's /rest/v1/rpc/ path and checks how results and
 * errors come back. Each test creates its own user and calls as that user, mostly through rpc(),
 * which takes the function's name and its named arguments. The cases cover the shape of a result,
 * the lookup by name and arguments, the right to call, and errors raised inside a function.
 */
#include "gateway_calls.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto::test {
namespace {

TEST(RpcTest, AnswersInTheShapeOfTheFunctionsResult)
{
    const BackendUser user = LocalBackend::shared().createUser();
    const struct {
        const char *function;
        QJsonObject arguments;
        int status;
        // A set of rows is an array, even when empty, and a single value stands bare. A call
        // answered with 204 has no body, which json() must report as Undefined; that differs from
        // the null of my_deletion_requested_at.
        QJsonValue body;
    } cases[] = {
        {"ai_status",
         {},
         200,
         QJsonArray{QJsonObject{{u"consented"_s, false}, {u"used"_s, 0}, {u"daily_limit"_s, 10}}}},
        {"request_friend", {{u"p_code"_s, u"TOVAK-ZZZZ"_s}}, 200, u"not_found"_s},
        {"my_deletion_requested_at", {}, 200, QJsonValue::Null},
        {"my_friendships", {}, 200, QJsonArray{}},
        {"set_my_birthday", {{u"p_month"_s, 2}, {u"p_day"_s, 29}}, 204, QJsonValue::Undefined},
    };
    for (const auto &entry : cases) {
        const HttpReply reply = rpc(user, QString::fromLatin1(entry.function), entry.arguments);
        EXPECT_EQ(reply.status, entry.status) << entry.function << reply.body.toStdString();
        EXPECT_EQ(reply.json(), entry.body) << entry.function;
    }
    // The 204 above says nothing about the effect, so the profile is read back. February 29 is
    // accepted, as no year is involved.
    EXPECT_EQ(storedRows(u"profiles?select=birth_month,birth_day&id=eq."_s + user.id),
              QJsonArray({QJsonObject{{u"birth_month"_s, 2}, {u"birth_day"_s, 29}}}));
}

// No body is passed, unlike the empty object that rpc() gets for ai_status above, and the function
// still answers its one row.
TEST(RpcTest, AnEmptyBodyCallsAFunctionWithoutArguments)
{
    const BackendUser user = LocalBackend::shared().createUser();
    const HttpReply reply =
        sendAndWait(LocalBackend::shared().call("POST", u"/rest/v1/rpc/ai_status"_s, user.accessToken));
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.json().toArray().size(), 1);
}

TEST(RpcTest, FindsFunctionsByNameAndArgumentNames)
{
    const BackendUser user = LocalBackend::shared().createUser();
    // Besides the unknown name, the entries leave out p_day, add a p_year, and pass an argument to
    // a function that is called without any above. A name that exists is not enough: the set of
    // argument names has to fit as well.
    const struct {
        const char *function;
        QJsonObject arguments;
    } unknown[] = {
        {"no_such_function", {}},
        {"set_my_birthday", {{u"p_month"_s, 2}}},
        {"set_my_birthday", {{u"p_month"_s, 2}, {u"p_day"_s, 1}, {u"p_year"_s, 1}}},
        {"ai_status", {{u"p_user"_s, user.id}}},
    };
    for (const auto &entry : unknown) {
        const HttpReply reply = rpc(user, QString::fromLatin1(entry.function), entry.arguments);
        EXPECT_EQ(reply.status, 404) << entry.function;
        EXPECT_EQ(reply.json()[u"code"_s], u"PGRST202"_s) << entry.function;
    }
}

TEST(RpcTest, RefusesFunctionsTheRoleMayNotCall)
{
    const BackendUser user = LocalBackend::shared().createUser();
    const QJsonObject arguments{{u"p_user"_s, user.id}};
    // The code 42501 is PostgreSQL's insufficient privilege. Together with the 403 it differs from
    // the 404 that a function not found gets.
    const HttpReply asUser = rpc(user, u"ai_use_quota"_s, arguments);
    EXPECT_EQ(asUser.status, 403);
    EXPECT_EQ(asUser.json()[u"code"_s], u"42501"_s);
    // Without a token the call stops at 401, even for a function that a signed-in user may call.
    EXPECT_EQ(request("POST", u"/rest/v1/rpc/ai_status"_s, {}, QJsonObject{}).status, 401);
}

TEST(RpcTest, PassesRaisedErrorsOnWithTheirMessage)
{
    const BackendUser user = LocalBackend::shared().createUser();
    const BackendUser stranger = LocalBackend::shared().createUser();
    // Two users just created are not friends, so the function raises an error. P0001 is
    // PostgreSQL's code for a raised exception, and its message has to reach the client.
    const HttpReply reply = rpc(user, u"get_or_create_dm"_s, {{u"p_friend"_s, stranger.id}});
    EXPECT_EQ(reply.status, 400);
    EXPECT_EQ(reply.json()[u"code"_s], u"P0001"_s);
    EXPECT_TRUE(reply.json()[u"message"_s].toString().contains(u"not friends"_s)) << reply.body.toStdString();
}

} // namespace
} // namespace velto::test
