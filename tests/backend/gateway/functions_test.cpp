#include "gateway_calls.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

namespace velto::test {
namespace {

const QByteArray kJpeg = QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(32, 'j') + QByteArray("\xFF\xD9", 2);

QJsonObject analysisRequest(const QByteArray &image = kJpeg)
{
    return {{QStringLiteral("image_base64"), QString::fromLatin1(image.toBase64())},
            {QStringLiteral("media_type"), QStringLiteral("image/jpeg")},
            {QStringLiteral("today"), QStringLiteral("2025-03-07")},
            {QStringLiteral("weekday"), QStringLiteral("금")}};
}

HttpCall analysisCall(const QByteArray &bearer, const QJsonValue &body = analysisRequest())
{
    return LocalBackend::shared().call("POST", QStringLiteral("/functions/v1/hyper-handler"), bearer, jsonText(body));
}

const QJsonObject kOneEvent{
    {QStringLiteral("events"), QJsonArray{QJsonObject{{QStringLiteral("title"), QStringLiteral("회의")},
                                                      {QStringLiteral("date"), QStringLiteral("2025-3-7")}}}},
    {QStringLiteral("remaining"), 9}};

class FunctionsTest : public ::testing::Test
{
protected:
    void SetUp() override { m_user = LocalBackend::shared().createUser(); }
    void TearDown() override { LocalBackend::shared().control(QStringLiteral("reset")); }

    void consent() const
    {
        ASSERT_EQ(rpc(m_user, QStringLiteral("ai_set_consent"), {{QStringLiteral("p_agree"), true}}).status, 204);
    }
    [[nodiscard]] int used() const
    {
        return rpc(m_user, QStringLiteral("ai_status")).json()[0][QStringLiteral("used")].toInt();
    }
    static void queue(const QJsonObject &reply)
    {
        ASSERT_EQ(LocalBackend::shared().control(QStringLiteral("function-replies"), reply).status, 200);
    }

    BackendUser m_user;
};

TEST_F(FunctionsTest, NeedsConsentFirst)
{
    const HttpReply reply = sendAndWait(analysisCall(m_user.accessToken));
    EXPECT_EQ(reply.status, 403);
    EXPECT_EQ(reply.json(), QJsonValue(QJsonObject{{QStringLiteral("error"), QStringLiteral("consent_required")}}));
    EXPECT_EQ(used(), 0);
}

TEST_F(FunctionsTest, RefusesWhatIsNotAJpegAtNoCost)
{
    consent();
    queue({{QStringLiteral("body"), kOneEvent}});
    const QJsonValue bodies[] = {
        analysisRequest("GIF89a not a jpeg"),
        QJsonObject{{QStringLiteral("image_base64"), QStringLiteral("%%% not base64 %%%")}},
        QJsonObject{{QStringLiteral("media_type"), QStringLiteral("image/jpeg")}},
    };
    for (const QJsonValue &body : bodies) {
        const HttpReply reply = sendAndWait(analysisCall(m_user.accessToken, body));
        EXPECT_EQ(reply.status, 400) << reply.body.toStdString();
        EXPECT_EQ(reply.json()[QStringLiteral("error")], QStringLiteral("bad_image"));
    }
    EXPECT_EQ(used(), 0);
    // The queued reply is still there for the next good picture.
    EXPECT_EQ(sendAndWait(analysisCall(m_user.accessToken)).json(), QJsonValue(kOneEvent));
}

TEST_F(FunctionsTest, CountsARunWithEventsAndGivesBackARunWithout)
{
    consent();
    queue({{QStringLiteral("body"), kOneEvent}});
    EXPECT_EQ(sendAndWait(analysisCall(m_user.accessToken)).json(), QJsonValue(kOneEvent));
    EXPECT_EQ(used(), 1);

    const HttpReply empty = sendAndWait(analysisCall(m_user.accessToken));
    EXPECT_EQ(empty.status, 200);
    EXPECT_EQ(empty.json(),
              QJsonValue(QJsonObject{{QStringLiteral("events"), QJsonArray{}}, {QStringLiteral("remaining"), 9}}));
    EXPECT_EQ(used(), 1);
}

TEST_F(FunctionsTest, TheCountIsCommittedBeforeTheReplyLeaves)
{
    consent();
    queue({{QStringLiteral("body"), kOneEvent}});
    ASSERT_EQ(
        LocalBackend::shared()
            .control(QStringLiteral("delays"), {{QStringLiteral("path"), QStringLiteral("/functions/v1/hyper-handler")},
                                                {QStringLiteral("ms"), 1500}})
            .status,
        200);
    QCoro::Task<HttpReply> pending = send(analysisCall(m_user.accessToken));
    QElapsedTimer clock;
    clock.start();
    int seen = 0;
    while (seen == 0 && clock.elapsed() < 1000) {
        seen = used();
    }
    EXPECT_EQ(seen, 1);
    EXPECT_FALSE(pending.isReady());
    EXPECT_EQ(QCoro::waitFor(pending).json(), QJsonValue(kOneEvent));
}

TEST_F(FunctionsTest, RefusesOnceTheDailyQuotaIsSpent)
{
    consent();
    for (int run = 0; run < 10; ++run) {
        queue({{QStringLiteral("body"), kOneEvent}});
        ASSERT_EQ(sendAndWait(analysisCall(m_user.accessToken)).status, 200) << run;
    }
    const HttpReply refused = sendAndWait(analysisCall(m_user.accessToken));
    EXPECT_EQ(refused.status, 429);
    EXPECT_EQ(refused.json()[QStringLiteral("error")], QStringLiteral("quota_exceeded"));
    EXPECT_EQ(used(), 10);
}

TEST_F(FunctionsTest, GivesQueuedRepliesAsTheyAre)
{
    consent();
    queue({{QStringLiteral("status"), 500},
           {QStringLiteral("raw_body"), QStringLiteral("not json")},
           {QStringLiteral("headers"), QJsonObject{{QStringLiteral("x-relay-error"), QStringLiteral("true")}}}});
    queue({{QStringLiteral("body"), QJsonObject{{QStringLiteral("error"), QStringLiteral("quota_exceeded")}}}});
    const HttpReply relayed = sendAndWait(analysisCall(m_user.accessToken));
    EXPECT_EQ(relayed.status, 500);
    EXPECT_EQ(relayed.body, "not json");
    EXPECT_EQ(relayed.header("x-relay-error"), "true");
    const HttpReply wordInSuccess = sendAndWait(analysisCall(m_user.accessToken));
    EXPECT_EQ(wordInSuccess.status, 200);
    EXPECT_EQ(wordInSuccess.json()[QStringLiteral("error")], QStringLiteral("quota_exceeded"));
    EXPECT_EQ(used(), 0);
}

TEST_F(FunctionsTest, AnswersOnlySignedInUsers)
{
    const QByteArray forged = tamperedToken(m_user.accessToken);
    const struct {
        const char *what;
        QByteArray bearer;
    } cases[] = {{"anonymous key", LocalBackend::shared().anonKey()}, {"changed token", forged}};
    for (const auto &entry : cases) {
        EXPECT_EQ(sendAndWait(analysisCall(entry.bearer)).status, 401) << entry.what;
    }
}

} // namespace
} // namespace velto::test
