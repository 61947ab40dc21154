/*
 * Exercises the picture analysis function behind the gateway: who may call it, what it accepts,
 * and how runs count against a daily quota. The tests queue the replies the function is to give on
 * the shared backend, send requests as a new user and read the count back through ai_status.
 * Consent has to be given before a run can succeed, and a reply has to be queued before the
 * request that should receive it. Queued replies and delays live in the shared backend, so each
 * test ends with a reset.
 */
#include "gateway_calls.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

using namespace Qt::Literals::StringLiterals;

namespace velto::test {
namespace {

// Only the opening and closing bytes are those of a JPEG; the 32 letters between are filler, so
// this passes as a picture only where no decoding is done.
const QByteArray kJpeg = QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(32, 'j') + QByteArray("\xFF\xD9", 2);

QJsonObject analysisRequest(const QByteArray &image = kJpeg)
{
    return {{u"image_base64"_s, QString::fromLatin1(image.toBase64())},
            {u"media_type"_s, u"image/jpeg"_s},
            {u"today"_s, u"2025-03-07"_s},
            {u"weekday"_s, u"금"_s}};
}

// Builds the call without sending it, so a test can either wait for the answer or start the call
// and do other work meanwhile.
HttpCall analysisCall(const QByteArray &bearer, const QJsonValue &body = analysisRequest())
{
    return LocalBackend::shared().call("POST", u"/functions/v1/hyper-handler"_s, bearer, jsonText(body));
}

const QJsonObject kOneEvent{{u"events"_s, QJsonArray{QJsonObject{{u"title"_s, u"회의"_s}, {u"date"_s, u"2025-3-7"_s}}}},
                            {u"remaining"_s, 9}};

class FunctionsTest : public ::testing::Test
{
protected:
    void SetUp() override { m_user = LocalBackend::shared().createUser(); }
    void TearDown() override { LocalBackend::shared().control(u"reset"_s); }

    // An ASSERT in a helper ends only the helper, so after a failure here the test itself still
    // goes on.
    void consent() const { ASSERT_EQ(rpc(m_user, u"ai_set_consent"_s, {{u"p_agree"_s, true}}).status, 204); }
    [[nodiscard]] int used() const { return rpc(m_user, u"ai_status"_s).json()[0][u"used"_s].toInt(); }
    static void queue(const QJsonObject &reply)
    {
        ASSERT_EQ(LocalBackend::shared().control(u"function-replies"_s, reply).status, 200);
    }

    BackendUser m_user;
};

TEST_F(FunctionsTest, NeedsConsentFirst)
{
    const HttpReply reply = sendAndWait(analysisCall(m_user.accessToken));
    EXPECT_EQ(reply.status, 403);
    EXPECT_EQ(reply.json(), QJsonValue(QJsonObject{{u"error"_s, u"consent_required"_s}}));
    EXPECT_EQ(used(), 0);
}

TEST_F(FunctionsTest, RefusesWhatIsNotAJpegAtNoCost)
{
    consent();
    // Queued before the bad bodies so that the last call can show that none of them used it up.
    queue({{u"body"_s, kOneEvent}});
    const QJsonValue bodies[] = {
        analysisRequest("GIF89a not a jpeg"),
        QJsonObject{{u"image_base64"_s, u"%%% not base64 %%%"_s}},
        QJsonObject{{u"media_type"_s, u"image/jpeg"_s}},
    };
    for (const QJsonValue &body : bodies) {
        const HttpReply reply = sendAndWait(analysisCall(m_user.accessToken, body));
        EXPECT_EQ(reply.status, 400) << reply.body.toStdString();
        EXPECT_EQ(reply.json()[u"error"_s], u"bad_image"_s);
    }
    EXPECT_EQ(used(), 0);
    // The queued reply is still there for the next good picture.
    EXPECT_EQ(sendAndWait(analysisCall(m_user.accessToken)).json(), QJsonValue(kOneEvent));
}

TEST_F(FunctionsTest, CountsARunWithEventsAndGivesBackARunWithout)
{
    consent();
    queue({{u"body"_s, kOneEvent}});
    EXPECT_EQ(sendAndWait(analysisCall(m_user.accessToken)).json(), QJsonValue(kOneEvent));
    EXPECT_EQ(used(), 1);

    // Nothing is queued for this run, so it finds no events and is not counted. The 9 remaining
    // are the quota of ten less the one run above.
    const HttpReply empty = sendAndWait(analysisCall(m_user.accessToken));
    EXPECT_EQ(empty.status, 200);
    EXPECT_EQ(empty.json(), QJsonValue(QJsonObject{{u"events"_s, QJsonArray{}}, {u"remaining"_s, 9}}));
    EXPECT_EQ(used(), 1);
}

TEST_F(FunctionsTest, TheCountIsCommittedBeforeTheReplyLeaves)
{
    consent();
    queue({{u"body"_s, kOneEvent}});
    ASSERT_EQ(LocalBackend::shared()
                  .control(u"delays"_s, {{u"path"_s, u"/functions/v1/hyper-handler"_s}, {u"ms"_s, 4000}})
                  .status,
              200);
    // Starts the call without waiting. Its reply is held for 4000 ms while the loop below polls
    // for at most 3000, so a count seen there was stored before the reply went out.
    QCoro::Task<HttpReply> pending = send(analysisCall(m_user.accessToken));
    QElapsedTimer clock;
    clock.start();
    int seen = 0;
    // Well inside the reply's delay, with room for a loaded machine's slow commit.
    while (seen == 0 && clock.elapsed() < 3000) {
        seen = used();
    }
    EXPECT_EQ(seen, 1);
    // Without this check the count could have been read after the reply had already arrived, which
    // would prove nothing about the order.
    EXPECT_FALSE(pending.isReady());
    EXPECT_EQ(QCoro::waitFor(pending).json(), QJsonValue(kOneEvent));
}

TEST_F(FunctionsTest, RefusesOnceTheDailyQuotaIsSpent)
{
    consent();
    for (int run = 0; run < 10; ++run) {
        // Each run needs a reply with an event of its own, because a run without events is given
        // back and would not use up the quota.
        queue({{u"body"_s, kOneEvent}});
        ASSERT_EQ(sendAndWait(analysisCall(m_user.accessToken)).status, 200) << run;
    }
    const HttpReply refused = sendAndWait(analysisCall(m_user.accessToken));
    EXPECT_EQ(refused.status, 429);
    EXPECT_EQ(refused.json()[u"error"_s], u"quota_exceeded"_s);
    EXPECT_EQ(used(), 10);
}

TEST_F(FunctionsTest, GivesQueuedRepliesAsTheyAre)
{
    consent();
    queue({{u"status"_s, 500},
           {u"raw_body"_s, u"not json"_s},
           {u"headers"_s, QJsonObject{{u"x-relay-error"_s, u"true"_s}}}});
    // Replies are handed out in the order they were queued, so this one answers the second call.
    // Its error word comes with status 200 and has to pass through unchanged.
    queue({{u"body"_s, QJsonObject{{u"error"_s, u"quota_exceeded"_s}}}});
    const HttpReply relayed = sendAndWait(analysisCall(m_user.accessToken));
    EXPECT_EQ(relayed.status, 500);
    EXPECT_EQ(relayed.body, "not json");
    EXPECT_EQ(relayed.header("x-relay-error"), "true");
    const HttpReply wordInSuccess = sendAndWait(analysisCall(m_user.accessToken));
    EXPECT_EQ(wordInSuccess.status, 200);
    EXPECT_EQ(wordInSuccess.json()[u"error"_s], u"quota_exceeded"_s);
    // Neither the failed run nor the successful one without events is counted.
    EXPECT_EQ(used(), 0);
}

TEST_F(FunctionsTest, AnswersOnlySignedInUsers)
{
    const QByteArray forged = tamperedToken(m_user.accessToken);
    const struct {
        const char *what;
        QByteArray bearer;
    } cases[] = {{"anonymous key", LocalBackend::shared().anonKey()}, {"changed token", forged}};
    // No consent has been given here, so a 401 rather than the 403 for missing consent shows that
    // the token is judged first.
    for (const auto &entry : cases) {
        EXPECT_EQ(sendAndWait(analysisCall(entry.bearer)).status, 401) << entry.what;
    }
}

} // namespace
} // namespace velto::test
