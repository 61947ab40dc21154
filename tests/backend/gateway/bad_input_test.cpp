/*
 * Sends requests the gateway must refuse, as a signed-in user against the local backend, and
 * checks that each gets the expected status and error code and that none alters what is stored.
 * The fixture first gives the user something to lose, one event and a birthday, then takes a
 * snapshot of the user's rows. Most tests are only a table of cases handed to one shared check,
 * which sends them in turn and compares a fresh snapshot with the first. The size test adds two
 * requests of its own, because their endpoints are checked outside that shared path.
 */
#include "gateway_calls.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto::test {
namespace {

// A request with a body sent as it stands, and the refusal expected for it.
struct BadRequest {
    // Used only in failure messages, to tell which row of a table failed.
    const char *what;
    QByteArray method;
    QString path;
    QByteArray body;
    int status;
    // Compared with the "code" member of the JSON error body. It tells apart refusals that share
    // status 400, so a request refused for another reason than the intended one still fails the
    // test.
    QString code;
};

// Builds an event that is complete without `extra`, so the added member is the one thing wrong
// with it. The text goes in just before the closing brace and must therefore bring its own leading
// comma, as in `,"done":"sure"`.
QByteArray eventText(const QByteArray &extra = {})
{
    return R"({"id":"bad","title":"t","start_at":"2025-03-05T09:00:00","end_at":"2025-03-05T10:00:00")" + extra + "}";
}

// Well-formed JSON, so that size is the only ground for refusal: 4 MiB of text (4,194,304 bytes)
// plus 11 bytes of JSON around it.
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
        // The id and title "kept" are what later cases aim at. A request that is carried out in
        // part would change or remove this row and so show in the snapshot.
        upsert(m_user, u"events"_s,
               {QJsonObject{{u"id"_s, u"kept"_s},
                            {u"user_id"_s, m_user.id},
                            {u"title"_s, u"kept"_s},
                            {u"start_at"_s, u"2025-03-05T09:00:00"_s},
                            {u"end_at"_s, u"2025-03-05T10:00:00"_s}}});
        // May 5 differs from the dates in the refused calls, so a call that stored its arguments
        // would replace a value instead of repeating it. A failed assertion here also keeps the
        // test body from running.
        ASSERT_EQ(rpc(m_user, u"set_my_birthday"_s, {{u"p_month"_s, 5}, {u"p_day"_s, 5}}).status, 204);
        // Has to stay last: the snapshot must contain the event and the birthday, or every later
        // comparison would fail.
        m_before = everything();
    }

    // Everything the user's requests could have changed, as stored.
    [[nodiscard]] QJsonArray everything() const
    {
        QJsonArray state;
        // These tables name their owner in user_id. Each adds one element to the state, even when
        // it holds no rows, so the positions stay the same between two snapshots.
        for (const QString &table :
             {u"events"_s, u"event_themes"_s, u"day_photos"_s, u"day_notes"_s, u"ai_consents"_s}) {
            state.append(storedRows(table + u"?user_id=eq."_s + m_user.id));
        }
        // A profile is found by its own id, which is the user's id.
        state.append(storedRows(u"profiles?id=eq."_s + m_user.id));
        // Memberships show a group or direct chat that a refused function call created after all.
        state.append(storedRows(u"conversation_members?user_id=eq."_s + m_user.id));
        return state;
    }

    // Sends the cases in order and goes on after a mismatch, since the checks are expectations and
    // not assertions; one run reports every failing case.
    void expectRefused(const QList<BadRequest> &cases) const
    {
        for (const BadRequest &entry : cases) {
            HttpCall call = LocalBackend::shared().call(entry.method, entry.path, m_user.accessToken, entry.body);
            // Asks for an upsert, so that a POST that slipped through would overwrite a row with
            // the same key instead of stopping at a conflict. It goes along with the reads and
            // deletes too.
            call.headers.append({QByteArrayLiteral("Prefer"), QByteArrayLiteral("resolution=merge-duplicates")});
            const HttpReply reply = sendAndWait(call);
            // The start of the answer is printed because the error text usually explains a wrong
            // status; the cut keeps a long body out of the log.
            EXPECT_EQ(reply.status, entry.status) << entry.what << ": " << reply.body.left(300).toStdString();
            const QJsonObject error = reply.json().toObject();
            EXPECT_EQ(error[u"code"_s], entry.code) << entry.what;
            EXPECT_FALSE(error[u"message"_s].toString().isEmpty()) << entry.what;
        }
        // Compared once, after the whole table. A difference means that some case wrote, without
        // telling which one.
        EXPECT_EQ(everything(), m_before);
    }

    BackendUser m_user;
    BackendUser m_friend;
    QJsonArray m_before;
};

TEST_F(BadInputTest, TableWritesWithBadBodiesChangeNothing)
{
    const QString events = u"/rest/v1/events"_s;
    // The two lists of rows begin with a valid event, so they also check that a list is refused as
    // a whole and the good row is not stored. Values are chosen close to valid ones: 4294967296 is
    // 2^32, one more than 32 bits can hold, and 2025-02-30 has the form of a date but is no day,
    // hence 22008 where "someday" gives 22007. The PATCH cases name the stored event, so a change
    // applied in part would be seen.
    expectRefused({
        {"malformed JSON", "POST", events, R"({"id": )", 400, u"PGRST102"_s},
        {"a bare string", "POST", events, R"("an event")", 400, u"PGRST102"_s},
        {"a number among the rows", "POST", events, "[" + eventText() + ",5]", 400, u"PGRST102"_s},
        {"rows with other keys", "POST", events, "[" + eventText() + R"(,{"id":"x"}])", 400, u"PGRST102"_s},
        {"an unknown column", "POST", events, eventText(R"(,"colour":"red")"), 400, u"PGRST204"_s},
        {"a time that is no time", "POST", events, eventText(R"(,"started_at":"someday")"), 400, u"22007"_s},
        {"a flag that is no boolean", "POST", events, eventText(R"(,"done":"sure")"), 400, u"22P02"_s},
        {"a colour in words", "POST", u"/rest/v1/event_themes"_s, R"({"id":"t","name":"n","color_value":"red"})", 400,
         u"22P02"_s},
        {"a colour past 32 bits", "POST", u"/rest/v1/event_themes"_s,
         R"({"id":"t","name":"n","color_value":4294967296})", 400, u"23514"_s},
        {"a day that does not exist", "POST", u"/rest/v1/day_notes"_s, R"({"day":"2025-02-30"})", 400, u"22008"_s},
        {"a note too long", "POST", u"/rest/v1/day_notes"_s,
         R"({"day":"2025-03-01","text":")" + QByteArray(501, 'x') + R"("})", 400, u"23514"_s},
        {"a change list", "PATCH", events + u"?id=eq.kept"_s, R"([{"title":"x"}])", 400, u"PGRST102"_s},
        {"a change of an unknown column", "PATCH", events + u"?id=eq.kept"_s, R"({"colour":"red"})", 400,
         u"PGRST204"_s},
        {"a change of the wrong type", "PATCH", events + u"?id=eq.kept"_s, R"({"done":[true]})", 400, u"22P02"_s},
    });
}

TEST_F(BadInputTest, QueriesWithUnknownNamesOrOperatorsAreRefused)
{
    // Two of the names are percent-encoded: `id%3D1%20or%201` reads `id=1 or 1` and must be looked
    // up as one column name, while `title-%3E%3Ex` reads `title->>x`, an operator that text does
    // not have, hence 42883. The deletes matter most: if a filter that cannot be used were dropped
    // instead of refused, the delete would reach further than asked and take the stored event with
    // it.
    expectRefused({
        {"an unknown table", "GET", u"/rest/v1/secrets"_s, {}, 400, u"PGRST205"_s},
        {"a table of another schema", "GET", u"/rest/v1/auth.users"_s, {}, 400, u"PGRST205"_s},
        {"an unknown filter column", "GET", u"/rest/v1/events?colour=eq.red"_s, {}, 400, u"42703"_s},
        {"an unknown selected column", "GET", u"/rest/v1/events?select=id,colour"_s, {}, 400, u"42703"_s},
        {"an unknown order column", "GET", u"/rest/v1/events?order=colour.desc"_s, {}, 400, u"42703"_s},
        {"an unknown operator", "GET", u"/rest/v1/events?id=like.k*"_s, {}, 400, u"PGRST100"_s},
        {"an SQL fragment as operator", "GET", u"/rest/v1/events?id=eq;drop.x"_s, {}, 400, u"PGRST100"_s},
        {"an SQL fragment as column", "GET", u"/rest/v1/events?id%3D1%20or%201=eq.1"_s, {}, 400, u"42703"_s},
        {"a limit in words", "GET", u"/rest/v1/events?limit=ten"_s, {}, 400, u"PGRST100"_s},
        {"a JSON step into text", "GET", u"/rest/v1/events?title-%3E%3Ex=eq.1"_s, {}, 400, u"42883"_s},
        {"a value of the wrong type", "GET", u"/rest/v1/events?start_at=gte.soon"_s, {}, 400, u"22007"_s},
        {"a delete by an unknown column", "DELETE", u"/rest/v1/events?colour=eq.red"_s, {}, 400, u"42703"_s},
        {"a delete with a bad operator", "DELETE", u"/rest/v1/events?id=contains.kept"_s, {}, 400, u"PGRST100"_s},
        {"a delete with a bad value", "DELETE", u"/rest/v1/events?start_at=lte.never"_s, {}, 400, u"22007"_s},
    });
}

TEST_F(BadInputTest, ANulByteInAValueIsRefusedInsteadOfEndingTheValue)
{
    const QString events = u"/rest/v1/events"_s;
    // `%00` decodes to a zero byte, which ends a C string. Cut there, `kept%00other` would become
    // `kept`, the id and title of the stored event, and the delete or change would hit a row the
    // request did not name.
    expectRefused({
        {"a delete", "DELETE", events + u"?id=eq.kept%00other"_s, {}, 400, u"22021"_s},
        {"a change", "PATCH", events + u"?id=eq.kept%00other"_s, R"({"title":"changed"})", 400, u"22021"_s},
        {"a read", "GET", events + u"?title=eq.kept%00other"_s, {}, 400, u"22021"_s},
        {"a list", "DELETE", events + u"?id=in.(kept%00other)"_s, {}, 400, u"22021"_s},
    });
}

TEST_F(BadInputTest, FunctionCallsWithBadArgumentsChangeNothing)
{
    const auto call = [](const char *name) { return u"/rest/v1/rpc/"_s + QString::fromLatin1(name); };
    // A real user's id, so that in the report case "perhaps" is the only argument that cannot be
    // read.
    const QByteArray someone = m_friend.id.toUtf8();
    // A month of 2.5 must be refused, not rounded. February 30 passes as two whole numbers and is
    // turned down by the function itself, hence P0001 instead of a type error. The extra p_year
    // gives 404, because a function is looked up by its name together with the names of its
    // arguments.
    expectRefused({
        {"malformed JSON", "POST", call("set_my_birthday"), R"({"p_month": )", 400, u"PGRST102"_s},
        {"arguments as a list", "POST", call("set_my_birthday"), "[2, 1]", 400, u"PGRST102"_s},
        {"a month in words", "POST", call("set_my_birthday"), R"({"p_month":"two","p_day":1})", 400, u"22P02"_s},
        {"a month with a fraction", "POST", call("set_my_birthday"), R"({"p_month":2.5,"p_day":1})", 400, u"22P02"_s},
        {"an impossible birthday", "POST", call("set_my_birthday"), R"({"p_month":2,"p_day":30})", 400, u"P0001"_s},
        {"an unknown argument", "POST", call("set_my_birthday"), R"({"p_month":2,"p_day":1,"p_year":2000})", 404,
         u"PGRST202"_s},
        {"members as one text", "POST", call("create_group"), R"({"p_title":null,"p_members":"a,b"})", 400, u"22P02"_s},
        {"members as numbers", "POST", call("create_group"), R"({"p_title":null,"p_members":[1,2]})", 400, u"22P02"_s},
        {"a friend id that is no id", "POST", call("get_or_create_dm"), R"({"p_friend":"someone"})", 400, u"22P02"_s},
        {"an answer in words", "POST", call("ai_set_consent"), R"({"p_agree":"maybe"})", 400, u"22P02"_s},
        {"a flag in words", "POST", call("report_user"),
         R"({"p_user":")" + someone + R"(","p_reason":"spam","p_detail":"","p_block":"perhaps"})", 400, u"22P02"_s},
    });
}

TEST_F(BadInputTest, OversizedBodiesAreRefusedBeforeTheyAreRead)
{
    expectRefused({
        {"an oversized row", "POST", u"/rest/v1/day_notes"_s, oversized(), 413, u"PGRST413"_s},
        {"oversized arguments", "POST", u"/rest/v1/rpc/set_my_birthday"_s, oversized(), 413, u"PGRST413"_s},
    });
    // Sent without a token and checked by hand, because this endpoint names its code "error_code"
    // where expectRefused() reads "code".
    const HttpReply signUp = sendAndWait(LocalBackend::shared().call("POST", u"/auth/v1/signup"_s, {}, oversized()));
    EXPECT_EQ(signUp.status, 413);
    EXPECT_EQ(signUp.json()[u"error_code"_s], u"request_too_large"_s);
    // This endpoint is tried with a far larger body, 17 MiB of a character that is valid in
    // base64, so the content gives no other reason to refuse it.
    const HttpReply analysis =
        sendAndWait(LocalBackend::shared().call("POST", u"/functions/v1/hyper-handler"_s, m_user.accessToken,
                                                R"({"image_base64":")" + QByteArray(17 * 1024 * 1024, 'A') + R"("})"));
    EXPECT_EQ(analysis.status, 413);
    // The refused analysis must not count towards the user's use.
    EXPECT_EQ(rpc(m_user, u"ai_status"_s).json()[0][u"used"_s], 0);
}

} // namespace
} // namespace velto::test
