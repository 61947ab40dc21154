/*
 * Checks the gateway's own test controls, which inject failures, drop connections and delay
 * answers, and which refuse bad input and callers without the service key. A test first sets a
 * control, then sends ordinary requests and watches how they are answered. The controls act on the
 * gateway shared by all tests, so TearDown() resets them each time.
 */
#include "gateway_calls.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

using namespace Qt::Literals::StringLiterals;

namespace velto::test {
namespace {

class TestControlsTest : public ::testing::Test
{
protected:
    void SetUp() override { m_user = LocalBackend::shared().createUser(); }
    // Runs even when an assertion in the test has failed, so an unused failure or delay cannot hit
    // the next test.
    void TearDown() override { LocalBackend::shared().control(u"reset"_s); }

    // The assertion ends only this helper, not the calling test, but it marks the test as failed
    // and shows the reply.
    static void control(const QString &name, const QJsonObject &body)
    {
        const HttpReply reply = LocalBackend::shared().control(name, body);
        ASSERT_EQ(reply.status, 200) << reply.body.toStdString();
    }

    // Every call in a test uses a day of its own, so the stored days tell which requests were
    // carried out.
    [[nodiscard]] HttpReply addNote(const QString &day) const
    {
        return request("POST", u"/rest/v1/day_notes"_s, m_user.accessToken,
                       QJsonObject{{u"user_id"_s, m_user.id}, {u"day"_s, day}, {u"text"_s, u"note"_s}});
    }

    BackendUser m_user;
};

TEST_F(TestControlsTest, InjectedFailuresAnswerTheNextRequestsWithoutHandlingThem)
{
    // With a count of 2 the next two requests to the path get the given status and body, and the
    // third is handled normally.
    control(u"failures"_s, {{u"path"_s, u"/rest/v1/day_notes"_s},
                            {u"count"_s, 2},
                            {u"status"_s, 502},
                            {u"body"_s, QJsonObject{{u"message"_s, u"down"_s}}}});
    for (const char *day : {"2025-03-01", "2025-03-02"}) {
        const HttpReply failed = addNote(QString::fromLatin1(day));
        EXPECT_EQ(failed.status, 502);
        EXPECT_EQ(failed.json()[u"message"_s], u"down"_s);
    }
    EXPECT_EQ(request("GET", u"/rest/v1/events"_s, m_user.accessToken).status, 200);
    EXPECT_EQ(addNote(u"2025-03-03"_s).status, 201);
    // Only the third day is stored: the failed requests were answered without reaching the table.
    const QJsonArray stored = storedRows(u"day_notes?select=day&user_id=eq."_s + m_user.id);
    EXPECT_EQ(stored, QJsonArray({QJsonObject{{u"day"_s, u"2025-03-03"_s}}}));
}

TEST_F(TestControlsTest, ADroppedRequestLosesItsConnection)
{
    // The path works as a prefix, as /auth/v1 also catches /auth/v1/health. No count is given, and
    // one request is dropped.
    control(u"failures"_s, {{u"path"_s, u"/auth/v1"_s}, {u"drop"_s, true}});
    // Depending on when the client notices the close, it reports the lost connection or the
    // half-sent 503; either way the request fails.
    const QNetworkReply::NetworkError dropped = request("GET", u"/auth/v1/health"_s).error;
    EXPECT_TRUE(dropped == QNetworkReply::RemoteHostClosedError || dropped == QNetworkReply::ServiceUnavailableError)
        << dropped;
    const HttpReply next = request("GET", u"/auth/v1/health"_s);
    EXPECT_EQ(next.error, QNetworkReply::NoError);
    EXPECT_EQ(next.status, 200);
}

TEST_F(TestControlsTest, ADelayedAnswerComesAfterItsWorkIsCommitted)
{
    // The change goes through one path and is read through another, which the delay leaves alone;
    // the seconds leave room for a loaded machine.
    control(u"delays"_s, {{u"path"_s, u"/rest/v1/rpc/set_my_birthday"_s}, {u"ms"_s, 4000}});
    // Started before the request is sent, so the time measured at the end cannot come out shorter
    // than the real wait.
    QElapsedTimer clock;
    clock.start();
    // Not awaited yet: the answer is held back while the loop below reads the profile.
    QCoro::Task<HttpReply> pending =
        send(LocalBackend::shared().call("POST", u"/rest/v1/rpc/set_my_birthday"_s, m_user.accessToken,
                                         jsonText(QJsonObject{{u"p_month"_s, 3}, {u"p_day"_s, 4}})));
    const QString profile = u"profiles?select=birth_month&id=eq."_s + m_user.id;
    QJsonValue month;
    // The month of a new user is null until the change is visible. The loop gives up after 3000
    // ms, before the 4000 ms delay ends, so that the answer should still be outstanding when
    // isReady() is checked.
    while (month.isNull() && clock.elapsed() < 3000) {
        month = storedRows(profile).first()[u"birth_month"_s];
    }
    EXPECT_EQ(month, QJsonValue(3));
    EXPECT_FALSE(pending.isReady());
    EXPECT_EQ(QCoro::waitFor(pending).status, 204);
    // Five percent of 4000 ms is 200 ms, so 3800 ms is the earliest expected end; the bound leaves
    // another 50 ms.
    EXPECT_GE(clock.elapsed(), 3750); // a coarse timer may end up to 5 % early
}

TEST_F(TestControlsTest, OnlyTheServiceKeyOpensTheControls)
{
    const HttpReply refused = request("POST", u"/_test/reset"_s, m_user.accessToken);
    EXPECT_EQ(refused.status, 401);
    // Each body has one fault: a status out of range, a missing path, a negative delay, a fraction
    // of a second, a number where text belongs, and an address without an account.
    const struct {
        const char *name;
        QJsonObject body;
    } invalid[] = {
        {"failures", {{u"path"_s, u"/rest/v1"_s}, {u"status"_s, 999}}},
        {"failures", {{u"status"_s, 503}}},
        {"delays", {{u"path"_s, u"/rest/v1"_s}, {u"ms"_s, -5}}},
        {"token-lifetime", {{u"seconds"_s, 1.5}}},
        {"function-replies", {{u"raw_body"_s, 5}}},
        {"confirm", {{u"email"_s, u"nobody@example.test"_s}}},
    };
    for (const auto &entry : invalid) {
        const int status = LocalBackend::shared().control(QString::fromLatin1(entry.name), entry.body).status;
        EXPECT_TRUE(status == 400 || status == 404) << entry.name << ' ' << status;
    }
}

} // namespace
} // namespace velto::test
