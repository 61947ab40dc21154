#include "gateway_calls.h"

#include <gtest/gtest.h>

namespace velto::test {
namespace {

TEST(RpcTest, AnswersInTheShapeOfTheFunctionsResult)
{
    const BackendUser user = LocalBackend::shared().createUser();
    const struct {
        const char *function;
        QJsonObject arguments;
        int status;
        QJsonValue body;
    } cases[] = {
        {"ai_status",
         {},
         200,
         QJsonArray{QJsonObject{
             {QStringLiteral("consented"), false}, {QStringLiteral("used"), 0}, {QStringLiteral("daily_limit"), 10}}}},
        {"request_friend",
         {{QStringLiteral("p_code"), QStringLiteral("TOVAK-ZZZZ")}},
         200,
         QStringLiteral("not_found")},
        {"my_deletion_requested_at", {}, 200, QJsonValue::Null},
        {"my_friendships", {}, 200, QJsonArray{}},
        {"set_my_birthday",
         {{QStringLiteral("p_month"), 2}, {QStringLiteral("p_day"), 29}},
         204,
         QJsonValue::Undefined},
    };
    for (const auto &entry : cases) {
        const HttpReply reply = rpc(user, QString::fromLatin1(entry.function), entry.arguments);
        EXPECT_EQ(reply.status, entry.status) << entry.function << reply.body.toStdString();
        EXPECT_EQ(reply.json(), entry.body) << entry.function;
    }
    EXPECT_EQ(storedRows(QStringLiteral("profiles?select=birth_month,birth_day&id=eq.") + user.id),
              QJsonArray({QJsonObject{{QStringLiteral("birth_month"), 2}, {QStringLiteral("birth_day"), 29}}}));
}

TEST(RpcTest, AnEmptyBodyCallsAFunctionWithoutArguments)
{
    const BackendUser user = LocalBackend::shared().createUser();
    const HttpReply reply =
        sendAndWait(LocalBackend::shared().call("POST", QStringLiteral("/rest/v1/rpc/ai_status"), user.accessToken));
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.json().toArray().size(), 1);
}

TEST(RpcTest, FindsFunctionsByNameAndArgumentNames)
{
    const BackendUser user = LocalBackend::shared().createUser();
    const struct {
        const char *function;
        QJsonObject arguments;
    } unknown[] = {
        {"no_such_function", {}},
        {"set_my_birthday", {{QStringLiteral("p_month"), 2}}},
        {"set_my_birthday",
         {{QStringLiteral("p_month"), 2}, {QStringLiteral("p_day"), 1}, {QStringLiteral("p_year"), 1}}},
        {"ai_status", {{QStringLiteral("p_user"), user.id}}},
    };
    for (const auto &entry : unknown) {
        const HttpReply reply = rpc(user, QString::fromLatin1(entry.function), entry.arguments);
        EXPECT_EQ(reply.status, 404) << entry.function;
        EXPECT_EQ(reply.json()[QStringLiteral("code")], QStringLiteral("PGRST202")) << entry.function;
    }
}

TEST(RpcTest, RefusesFunctionsTheRoleMayNotCall)
{
    const BackendUser user = LocalBackend::shared().createUser();
    const QJsonObject arguments{{QStringLiteral("p_user"), user.id}};
    const HttpReply asUser = rpc(user, QStringLiteral("ai_use_quota"), arguments);
    EXPECT_EQ(asUser.status, 403);
    EXPECT_EQ(asUser.json()[QStringLiteral("code")], QStringLiteral("42501"));
    EXPECT_EQ(request("POST", QStringLiteral("/rest/v1/rpc/ai_status"), {}, QJsonObject{}).status, 401);
}

TEST(RpcTest, PassesRaisedErrorsOnWithTheirMessage)
{
    const BackendUser user = LocalBackend::shared().createUser();
    const BackendUser stranger = LocalBackend::shared().createUser();
    const HttpReply reply = rpc(user, QStringLiteral("get_or_create_dm"), {{QStringLiteral("p_friend"), stranger.id}});
    EXPECT_EQ(reply.status, 400);
    EXPECT_EQ(reply.json()[QStringLiteral("code")], QStringLiteral("P0001"));
    EXPECT_TRUE(reply.json()[QStringLiteral("message")].toString().contains(QStringLiteral("not friends")))
        << reply.body.toStdString();
}

} // namespace
} // namespace velto::test
