#include "gateway_calls.h"

#include <gtest/gtest.h>

namespace velto::test {
namespace {

// A request with a body sent as it stands, and the refusal expected for it.
struct BadRequest {
    const char *what;
    QByteArray method;
    QString path;
    QByteArray body;
    int status;
    QString code;
};

QByteArray eventText(const QByteArray &extra = {})
{
    return R"({"id":"bad","title":"t","start_at":"2025-03-05T09:00:00","end_at":"2025-03-05T10:00:00")" + extra + "}";
}

QByteArray oversized()
{
    return R"({"text":")" + QByteArray(4 * 1024 * 1024, 'x') + R"("})";
}

class BadInputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_user = LocalBackend::shared().createUser();
        m_friend = LocalBackend::shared().createUser();
        befriend(m_user, m_friend);
        upsert(m_user, QStringLiteral("events"),
               {QJsonObject{{QStringLiteral("id"), QStringLiteral("kept")},
                            {QStringLiteral("user_id"), m_user.id},
                            {QStringLiteral("title"), QStringLiteral("kept")},
                            {QStringLiteral("start_at"), QStringLiteral("2025-03-05T09:00:00")},
                            {QStringLiteral("end_at"), QStringLiteral("2025-03-05T10:00:00")}}});
        ASSERT_EQ(rpc(m_user, QStringLiteral("set_my_birthday"),
                      {{QStringLiteral("p_month"), 5}, {QStringLiteral("p_day"), 5}})
                      .status,
                  204);
        m_before = everything();
    }

    // Everything the user's requests could have changed, as stored.
    [[nodiscard]] QJsonArray everything() const
    {
        QJsonArray state;
        for (const QString &table :
             {QStringLiteral("events"), QStringLiteral("event_themes"), QStringLiteral("day_photos"),
              QStringLiteral("day_notes"), QStringLiteral("ai_consents")}) {
            state.append(storedRows(table + QStringLiteral("?user_id=eq.") + m_user.id));
        }
        state.append(storedRows(QStringLiteral("profiles?id=eq.") + m_user.id));
        state.append(storedRows(QStringLiteral("conversation_members?user_id=eq.") + m_user.id));
        return state;
    }

    void expectRefused(const QList<BadRequest> &cases) const
    {
        for (const BadRequest &entry : cases) {
            HttpCall call = LocalBackend::shared().call(entry.method, entry.path, m_user.accessToken, entry.body);
            call.headers.append({QByteArrayLiteral("Prefer"), QByteArrayLiteral("resolution=merge-duplicates")});
            const HttpReply reply = sendAndWait(call);
            EXPECT_EQ(reply.status, entry.status) << entry.what << ": " << reply.body.left(300).toStdString();
            const QJsonObject error = reply.json().toObject();
            EXPECT_EQ(error[QStringLiteral("code")], entry.code) << entry.what;
            EXPECT_FALSE(error[QStringLiteral("message")].toString().isEmpty()) << entry.what;
        }
        EXPECT_EQ(everything(), m_before);
    }

    BackendUser m_user;
    BackendUser m_friend;
    QJsonArray m_before;
};

TEST_F(BadInputTest, TableWritesWithBadBodiesChangeNothing)
{
    const QString events = QStringLiteral("/rest/v1/events");
    expectRefused({
        {"malformed JSON", "POST", events, R"({"id": )", 400, QStringLiteral("PGRST102")},
        {"a bare string", "POST", events, R"("an event")", 400, QStringLiteral("PGRST102")},
        {"a number among the rows", "POST", events, "[" + eventText() + ",5]", 400, QStringLiteral("PGRST102")},
        {"rows with other keys", "POST", events, "[" + eventText() + R"(,{"id":"x"}])", 400,
         QStringLiteral("PGRST102")},
        {"an unknown column", "POST", events, eventText(R"(,"colour":"red")"), 400, QStringLiteral("PGRST204")},
        {"a time that is no time", "POST", events, eventText(R"(,"started_at":"someday")"), 400,
         QStringLiteral("22007")},
        {"a flag that is no boolean", "POST", events, eventText(R"(,"done":"sure")"), 400, QStringLiteral("22P02")},
        {"a colour in words", "POST", QStringLiteral("/rest/v1/event_themes"),
         R"({"id":"t","name":"n","color_value":"red"})", 400, QStringLiteral("22P02")},
        {"a colour past 32 bits", "POST", QStringLiteral("/rest/v1/event_themes"),
         R"({"id":"t","name":"n","color_value":4294967296})", 400, QStringLiteral("23514")},
        {"a day that does not exist", "POST", QStringLiteral("/rest/v1/day_notes"), R"({"day":"2025-02-30"})", 400,
         QStringLiteral("22008")},
        {"a note too long", "POST", QStringLiteral("/rest/v1/day_notes"),
         R"({"day":"2025-03-01","text":")" + QByteArray(501, 'x') + R"("})", 400, QStringLiteral("23514")},
        {"a change list", "PATCH", events + QStringLiteral("?id=eq.kept"), R"([{"title":"x"}])", 400,
         QStringLiteral("PGRST102")},
        {"a change of an unknown column", "PATCH", events + QStringLiteral("?id=eq.kept"), R"({"colour":"red"})", 400,
         QStringLiteral("PGRST204")},
        {"a change of the wrong type", "PATCH", events + QStringLiteral("?id=eq.kept"), R"({"done":[true]})", 400,
         QStringLiteral("22P02")},
    });
}

TEST_F(BadInputTest, QueriesWithUnknownNamesOrOperatorsAreRefused)
{
    expectRefused({
        {"an unknown table", "GET", QStringLiteral("/rest/v1/secrets"), {}, 400, QStringLiteral("PGRST205")},
        {"a table of another schema",
         "GET",
         QStringLiteral("/rest/v1/auth.users"),
         {},
         400,
         QStringLiteral("PGRST205")},
        {"an unknown filter column",
         "GET",
         QStringLiteral("/rest/v1/events?colour=eq.red"),
         {},
         400,
         QStringLiteral("42703")},
        {"an unknown selected column",
         "GET",
         QStringLiteral("/rest/v1/events?select=id,colour"),
         {},
         400,
         QStringLiteral("42703")},
        {"an unknown order column",
         "GET",
         QStringLiteral("/rest/v1/events?order=colour.desc"),
         {},
         400,
         QStringLiteral("42703")},
        {"an unknown operator",
         "GET",
         QStringLiteral("/rest/v1/events?id=like.k*"),
         {},
         400,
         QStringLiteral("PGRST100")},
        {"an SQL fragment as operator",
         "GET",
         QStringLiteral("/rest/v1/events?id=eq;drop.x"),
         {},
         400,
         QStringLiteral("PGRST100")},
        {"an SQL fragment as column",
         "GET",
         QStringLiteral("/rest/v1/events?id%3D1%20or%201=eq.1"),
         {},
         400,
         QStringLiteral("42703")},
        {"a limit in words", "GET", QStringLiteral("/rest/v1/events?limit=ten"), {}, 400, QStringLiteral("PGRST100")},
        {"a JSON step into text",
         "GET",
         QStringLiteral("/rest/v1/events?title-%3E%3Ex=eq.1"),
         {},
         400,
         QStringLiteral("42883")},
        {"a value of the wrong type",
         "GET",
         QStringLiteral("/rest/v1/events?start_at=gte.soon"),
         {},
         400,
         QStringLiteral("22007")},
        {"a delete by an unknown column",
         "DELETE",
         QStringLiteral("/rest/v1/events?colour=eq.red"),
         {},
         400,
         QStringLiteral("42703")},
        {"a delete with a bad operator",
         "DELETE",
         QStringLiteral("/rest/v1/events?id=contains.kept"),
         {},
         400,
         QStringLiteral("PGRST100")},
        {"a delete with a bad value",
         "DELETE",
         QStringLiteral("/rest/v1/events?start_at=lte.never"),
         {},
         400,
         QStringLiteral("22007")},
    });
}

TEST_F(BadInputTest, ANulByteInAValueIsRefusedInsteadOfEndingTheValue)
{
    const QString events = QStringLiteral("/rest/v1/events");
    expectRefused({
        {"a delete", "DELETE", events + QStringLiteral("?id=eq.kept%00other"), {}, 400, QStringLiteral("22021")},
        {"a change", "PATCH", events + QStringLiteral("?id=eq.kept%00other"), R"({"title":"changed"})", 400,
         QStringLiteral("22021")},
        {"a read", "GET", events + QStringLiteral("?title=eq.kept%00other"), {}, 400, QStringLiteral("22021")},
        {"a list", "DELETE", events + QStringLiteral("?id=in.(kept%00other)"), {}, 400, QStringLiteral("22021")},
    });
}

TEST_F(BadInputTest, FunctionCallsWithBadArgumentsChangeNothing)
{
    const auto call = [](const char *name) { return QStringLiteral("/rest/v1/rpc/") + QString::fromLatin1(name); };
    const QByteArray someone = m_friend.id.toUtf8();
    expectRefused({
        {"malformed JSON", "POST", call("set_my_birthday"), R"({"p_month": )", 400, QStringLiteral("PGRST102")},
        {"arguments as a list", "POST", call("set_my_birthday"), "[2, 1]", 400, QStringLiteral("PGRST102")},
        {"a month in words", "POST", call("set_my_birthday"), R"({"p_month":"two","p_day":1})", 400,
         QStringLiteral("22P02")},
        {"a month with a fraction", "POST", call("set_my_birthday"), R"({"p_month":2.5,"p_day":1})", 400,
         QStringLiteral("22P02")},
        {"an impossible birthday", "POST", call("set_my_birthday"), R"({"p_month":2,"p_day":30})", 400,
         QStringLiteral("P0001")},
        {"an unknown argument", "POST", call("set_my_birthday"), R"({"p_month":2,"p_day":1,"p_year":2000})", 404,
         QStringLiteral("PGRST202")},
        {"members as one text", "POST", call("create_group"), R"({"p_title":null,"p_members":"a,b"})", 400,
         QStringLiteral("22P02")},
        {"members as numbers", "POST", call("create_group"), R"({"p_title":null,"p_members":[1,2]})", 400,
         QStringLiteral("22P02")},
        {"a friend id that is no id", "POST", call("get_or_create_dm"), R"({"p_friend":"someone"})", 400,
         QStringLiteral("22P02")},
        {"an answer in words", "POST", call("ai_set_consent"), R"({"p_agree":"maybe"})", 400, QStringLiteral("22P02")},
        {"a flag in words", "POST", call("report_user"),
         R"({"p_user":")" + someone + R"(","p_reason":"spam","p_detail":"","p_block":"perhaps"})", 400,
         QStringLiteral("22P02")},
    });
}

TEST_F(BadInputTest, OversizedBodiesAreRefusedBeforeTheyAreRead)
{
    expectRefused({
        {"an oversized row", "POST", QStringLiteral("/rest/v1/day_notes"), oversized(), 413,
         QStringLiteral("PGRST413")},
        {"oversized arguments", "POST", QStringLiteral("/rest/v1/rpc/set_my_birthday"), oversized(), 413,
         QStringLiteral("PGRST413")},
    });
    const HttpReply signUp =
        sendAndWait(LocalBackend::shared().call("POST", QStringLiteral("/auth/v1/signup"), {}, oversized()));
    EXPECT_EQ(signUp.status, 413);
    EXPECT_EQ(signUp.json()[QStringLiteral("error_code")], QStringLiteral("request_too_large"));
    const HttpReply analysis = sendAndWait(
        LocalBackend::shared().call("POST", QStringLiteral("/functions/v1/hyper-handler"), m_user.accessToken,
                                    R"({"image_base64":")" + QByteArray(17 * 1024 * 1024, 'A') + R"("})"));
    EXPECT_EQ(analysis.status, 413);
    EXPECT_EQ(rpc(m_user, QStringLiteral("ai_status")).json()[0][QStringLiteral("used")], 0);
}

} // namespace
} // namespace velto::test
