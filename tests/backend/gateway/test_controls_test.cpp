#include "gateway_calls.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

namespace velto::test {
namespace {

class TestControlsTest : public ::testing::Test
{
protected:
    void SetUp() override { m_user = LocalBackend::shared().createUser(); }
    void TearDown() override { LocalBackend::shared().control(QStringLiteral("reset")); }

    static void control(const QString &name, const QJsonObject &body)
    {
        const HttpReply reply = LocalBackend::shared().control(name, body);
        ASSERT_EQ(reply.status, 200) << reply.body.toStdString();
    }

    [[nodiscard]] HttpReply addNote(const QString &day) const
    {
        return request("POST", QStringLiteral("/rest/v1/day_notes"), m_user.accessToken,
                       QJsonObject{{QStringLiteral("user_id"), m_user.id},
                                   {QStringLiteral("day"), day},
                                   {QStringLiteral("text"), QStringLiteral("note")}});
    }

    BackendUser m_user;
};

TEST_F(TestControlsTest, InjectedFailuresAnswerTheNextRequestsWithoutHandlingThem)
{
    control(QStringLiteral("failures"),
            {{QStringLiteral("path"), QStringLiteral("/rest/v1/day_notes")},
             {QStringLiteral("count"), 2},
             {QStringLiteral("status"), 502},
             {QStringLiteral("body"), QJsonObject{{QStringLiteral("message"), QStringLiteral("down")}}}});
    for (const char *day : {"2025-03-01", "2025-03-02"}) {
        const HttpReply failed = addNote(QString::fromLatin1(day));
        EXPECT_EQ(failed.status, 502);
        EXPECT_EQ(failed.json()[QStringLiteral("message")], QStringLiteral("down"));
    }
    EXPECT_EQ(request("GET", QStringLiteral("/rest/v1/events"), m_user.accessToken).status, 200);
    EXPECT_EQ(addNote(QStringLiteral("2025-03-03")).status, 201);
    const QJsonArray stored = storedRows(QStringLiteral("day_notes?select=day&user_id=eq.") + m_user.id);
    EXPECT_EQ(stored, QJsonArray({QJsonObject{{QStringLiteral("day"), QStringLiteral("2025-03-03")}}}));
}

TEST_F(TestControlsTest, ADroppedRequestLosesItsConnection)
{
    control(QStringLiteral("failures"),
            {{QStringLiteral("path"), QStringLiteral("/auth/v1")}, {QStringLiteral("drop"), true}});
    EXPECT_EQ(request("GET", QStringLiteral("/auth/v1/health")).error, QNetworkReply::RemoteHostClosedError);
    const HttpReply next = request("GET", QStringLiteral("/auth/v1/health"));
    EXPECT_EQ(next.error, QNetworkReply::NoError);
    EXPECT_EQ(next.status, 200);
}

TEST_F(TestControlsTest, ADelayedAnswerComesAfterItsWorkIsCommitted)
{
    // The change goes through one path and is read through another, which the delay leaves alone.
    control(QStringLiteral("delays"),
            {{QStringLiteral("path"), QStringLiteral("/rest/v1/rpc/set_my_birthday")}, {QStringLiteral("ms"), 1500}});
    QElapsedTimer clock;
    clock.start();
    QCoro::Task<HttpReply> pending = send(LocalBackend::shared().call(
        "POST", QStringLiteral("/rest/v1/rpc/set_my_birthday"), m_user.accessToken,
        jsonText(QJsonObject{{QStringLiteral("p_month"), 3}, {QStringLiteral("p_day"), 4}})));
    const QString profile = QStringLiteral("profiles?select=birth_month&id=eq.") + m_user.id;
    QJsonValue month;
    while (month.isNull() && clock.elapsed() < 1000) {
        month = storedRows(profile).first()[QStringLiteral("birth_month")];
    }
    EXPECT_EQ(month, QJsonValue(3));
    EXPECT_FALSE(pending.isReady());
    EXPECT_EQ(QCoro::waitFor(pending).status, 204);
    EXPECT_GE(clock.elapsed(), 1400);
}

TEST_F(TestControlsTest, OnlyTheServiceKeyOpensTheControls)
{
    const HttpReply refused = request("POST", QStringLiteral("/_test/reset"), m_user.accessToken);
    EXPECT_EQ(refused.status, 401);
    const struct {
        const char *name;
        QJsonObject body;
    } invalid[] = {
        {"failures", {{QStringLiteral("path"), QStringLiteral("/rest/v1")}, {QStringLiteral("status"), 999}}},
        {"failures", {{QStringLiteral("status"), 503}}},
        {"delays", {{QStringLiteral("path"), QStringLiteral("/rest/v1")}, {QStringLiteral("ms"), -5}}},
        {"token-lifetime", {{QStringLiteral("seconds"), 1.5}}},
        {"function-replies", {{QStringLiteral("raw_body"), 5}}},
        {"confirm", {{QStringLiteral("email"), QStringLiteral("nobody@example.test")}}},
    };
    for (const auto &entry : invalid) {
        const int status = LocalBackend::shared().control(QString::fromLatin1(entry.name), entry.body).status;
        EXPECT_TRUE(status == 400 || status == 404) << entry.name << ' ' << status;
    }
}

} // namespace
} // namespace velto::test
