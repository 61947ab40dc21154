/*
 * Exercises sign-up, sign-in, renewal, sign-out and the mail requests of the auth gateway over
 * HTTP, against one backend shared between the tests. Small helpers build the requests and pick
 * the error code out of a reply, so the tests mostly compare a status and a code. Mails are read
 * back through the backend's control calls and counted by address and type. As the backend
 * outlives a single test, new addresses are random and a reset follows each test.
 */
#include "gateway_calls.h"

#include <gtest/gtest.h>

#include <QUuid>

using namespace Qt::Literals::StringLiterals;

namespace velto::test {
namespace {

// Long enough to pass the check for weak passwords, so a sign-up that uses the default is not
// refused for its password.
const QString kPassword = u"long enough secret"_s;

QString newAddress()
{
    // Id128 writes the UUID as 32 hex digits without braces or dashes. A fresh address per call
    // keeps mail counts and sign-ups from meeting those of another test.
    return u"auth-%1@example.test"_s.arg(QUuid::createUuid().toString(QUuid::Id128));
}

QJsonObject credentials(const QString &email, const QString &secret = kPassword)
{
    return {{u"email"_s, email}, {u"password"_s, secret}};
}

HttpReply signUp(const QString &email, const QJsonObject &metadata = {})
{
    QJsonObject body = credentials(email);
    // The data field is sent even when no metadata is given, then as an empty object.
    body.insert(u"data"_s, metadata);
    return request("POST", u"/auth/v1/signup"_s, {}, body);
}

HttpReply signIn(const QJsonObject &body)
{
    return request("POST", u"/auth/v1/token?grant_type=password"_s, {}, body);
}

HttpReply renew(const QByteArray &refreshToken)
{
    // No access token goes along: the refresh token in the body is what proves the session.
    return request("POST", u"/auth/v1/token?grant_type=refresh_token"_s, {},
                   QJsonObject{{u"refresh_token"_s, QString::fromUtf8(refreshToken)}});
}

QString errorCode(const HttpReply &reply)
{
    // A reply without an error code gives an empty string, so a call that succeeds by mistake
    // fails the comparison with an expected code.
    return reply.json()[u"error_code"_s].toString();
}

// The mails of that type sent to the address so far.
qsizetype mailsTo(const QString &email, const QString &type)
{
    // Fetches the whole list on each call, so the count is up to date. An answer that is not an
    // array counts as no mails.
    const QJsonArray mails = LocalBackend::shared().control(u"mails"_s, {}, "GET").json().toArray();
    return std::count_if(mails.begin(), mails.end(),
                         [&](const QJsonValue &mail) { return mail[u"email"_s] == email && mail[u"type"_s] == type; });
}

class AuthTest : public ::testing::Test
{
protected:
    // Settings made through control calls, such as a token lifetime of zero, would otherwise reach
    // the tests that follow.
    void TearDown() override { LocalBackend::shared().control(u"reset"_s); }
};

TEST_F(AuthTest, HealthAnswersOnlyTheProjectsKeys)
{
    const LocalBackend &backend = LocalBackend::shared();
    const struct {
        QByteArray key;
        int status;
    } cases[] = {{backend.anonKey(), 200}, {backend.serviceKey(), 200}, {"not-a-key", 401}, {{}, 401}};
    for (const auto &entry : cases) {
        // Put together by hand so that the apikey header carries just what the case says; the last
        // case sends no such header at all.
        HttpCall call{.method = "GET", .url = QUrl(backend.url().toString() + u"/auth/v1/health"_s)};
        if (!entry.key.isEmpty()) {
            call.headers.append({"apikey", entry.key});
        }
        EXPECT_EQ(sendAndWait(call).status, entry.status) << entry.key.toStdString();
    }
}

TEST_F(AuthTest, SignUpWaitsForTheConfirmationBeforeSigningIn)
{
    const QString email = newAddress();
    const HttpReply signedUp = signUp(email, {{u"nickname"_s, u"하늘"_s}});
    ASSERT_EQ(signedUp.status, 200);
    const QJsonObject user = signedUp.json().toObject();
    EXPECT_FALSE(user.contains(u"access_token"_s));
    EXPECT_EQ(user[u"email"_s], email);
    EXPECT_EQ(user[u"identities"_s].toArray().size(), 1);
    EXPECT_EQ(user[u"user_metadata"_s][u"nickname"_s], u"하늘"_s);
    EXPECT_EQ(mailsTo(email, u"signup"_s), 1);

    // The password is right, so the refusal must name the missing confirmation and not use the
    // code for wrong credentials.
    const HttpReply early = signIn(credentials(email));
    EXPECT_EQ(early.status, 400);
    EXPECT_EQ(errorCode(early), u"email_not_confirmed"_s);

    // Takes the place of the user's answer to the mail; from here on the same credentials open a
    // session.
    ASSERT_EQ(LocalBackend::shared().control(u"confirm"_s, {{u"email"_s, email}}).status, 200);
    const HttpReply signedIn = signIn(credentials(email));
    ASSERT_EQ(signedIn.status, 200);
    const QJsonObject session = signedIn.json().toObject();
    EXPECT_FALSE(session[u"access_token"_s].toString().isEmpty());
    EXPECT_FALSE(session[u"refresh_token"_s].toString().isEmpty());
    EXPECT_EQ(session[u"token_type"_s], u"bearer"_s);
    EXPECT_EQ(session[u"expires_in"_s].toInt(), 3600);
    EXPECT_EQ(session[u"user"_s][u"id"_s], user[u"id"_s]);
}

TEST_F(AuthTest, SignUpOfAConfirmedAddressAnswersAUserWithoutIdentities)
{
    const BackendUser existing = LocalBackend::shared().createUser();
    const HttpReply again = signUp(existing.email);
    ASSERT_EQ(again.status, 200);
    const QJsonObject user = again.json().toObject();
    // The reply looks like that of a new sign-up, with a status of 200 and an id that is not the
    // real one; the empty identities set it apart. The last check makes sure the existing account
    // still accepts its own password.
    EXPECT_EQ(user[u"identities"_s].toArray().size(), 0);
    EXPECT_FALSE(user.contains(u"access_token"_s));
    EXPECT_NE(user[u"id"_s].toString(), existing.id);
    EXPECT_EQ(signIn(credentials(existing.email, existing.password)).status, 200);
}

TEST_F(AuthTest, SignUpAgainBeforeTheConfirmationSendsTheMailAgain)
{
    const QString email = newAddress();
    const HttpReply first = signUp(email);
    const HttpReply second = signUp(email);
    ASSERT_EQ(second.status, 200);
    // The same id shows that the second sign-up found the waiting user and did not make another
    // one.
    EXPECT_EQ(second.json()[u"id"_s], first.json()[u"id"_s]);
    EXPECT_EQ(second.json()[u"identities"_s].toArray().size(), 1);
    EXPECT_EQ(mailsTo(email, u"signup"_s), 2);
}

TEST_F(AuthTest, RefusesBadSignUps)
{
    const QString email = newAddress();
    // Each case names both status and code because one does not follow from the other:
    // validation_failed comes with 400 for a bad address but with 422 for a missing password. The
    // bodies are raw bytes, since malformed JSON cannot be made from a QJsonObject.
    const struct {
        const char *what;
        QByteArray body;
        int status;
        const char *code;
    } cases[] = {
        {"address without a domain", jsonText(credentials(u"someone@"_s)), 400, "validation_failed"},
        {"address with a NUL", jsonText(credentials(email + QChar(0) + u"x"_s)), 400, "validation_failed"},
        {"short password", jsonText(credentials(email, u"short"_s)), 422, "weak_password"},
        {"no password", jsonText(QJsonObject{{u"email"_s, email}}), 422, "validation_failed"},
        {"metadata not an object", R"({"email":")" + email.toUtf8() + R"(","password":"long enough","data":[1]})", 400,
         "validation_failed"},
        {"malformed JSON", R"({"email": )", 400, "bad_json"},
    };
    for (const auto &entry : cases) {
        const HttpReply reply = sendAndWait(LocalBackend::shared().call("POST", u"/auth/v1/signup"_s, {}, entry.body));
        EXPECT_EQ(reply.status, entry.status) << entry.what;
        EXPECT_EQ(errorCode(reply), QString::fromLatin1(entry.code)) << entry.what;
        // The body repeats the HTTP status as a number, next to the error code in words.
        EXPECT_EQ(reply.json()[u"code"_s].toInt(), entry.status) << entry.what;
    }
    EXPECT_EQ(mailsTo(email, u"signup"_s), 0);
}

TEST_F(AuthTest, RefusesWrongCredentialsAlike)
{
    const BackendUser user = LocalBackend::shared().createUser();
    // A wrong password for a known address and a good password for an unknown one must get the
    // same answer, so that a reply does not tell whether an address has an account.
    for (const QJsonObject &body :
         {credentials(user.email, u"wrong password"_s), credentials(newAddress(), user.password)}) {
        const HttpReply reply = signIn(body);
        EXPECT_EQ(reply.status, 400);
        EXPECT_EQ(errorCode(reply), u"invalid_credentials"_s);
        EXPECT_EQ(reply.json()[u"msg"_s], u"Invalid login credentials"_s);
    }
}

TEST_F(AuthTest, RenewalReplacesTheRefreshTokenAndAReusedOneEndsTheSession)
{
    const BackendUser user = LocalBackend::shared().createUser();
    const HttpReply renewed = renew(user.refreshToken);
    ASSERT_EQ(renewed.status, 200);
    const QByteArray successor = renewed.json()[u"refresh_token"_s].toString().toUtf8();
    EXPECT_NE(successor, user.refreshToken);
    EXPECT_EQ(renewed.json()[u"user"_s][u"id"_s], user.id);

    // Presenting the spent token is what ends the session: the successor has not been used yet and
    // still fails afterwards. The order matters, as a renewal with the successor before this point
    // would show nothing about reuse.
    const HttpReply reused = renew(user.refreshToken);
    EXPECT_EQ(reused.status, 400);
    EXPECT_EQ(errorCode(reused), u"refresh_token_already_used"_s);
    EXPECT_EQ(renew(successor).status, 400);
    EXPECT_EQ(errorCode(renew("never-issued")), u"refresh_token_not_found"_s);
}

TEST_F(AuthTest, SignOutEndsEverySessionOfTheUser)
{
    const BackendUser user = LocalBackend::shared().createUser();
    // A second sign-in opens another session for the same user. Signing out with the first
    // session's access token must end both.
    const QByteArray otherSession =
        signIn(credentials(user.email, user.password)).json()[u"refresh_token"_s].toString().toUtf8();
    EXPECT_EQ(request("POST", u"/auth/v1/logout"_s, user.accessToken).status, 204);
    for (const QByteArray &token : {user.refreshToken, otherSession}) {
        EXPECT_EQ(errorCode(renew(token)), u"refresh_token_not_found"_s);
    }
}

TEST_F(AuthTest, UserAnswersOnlyAValidUserToken)
{
    const BackendUser user = LocalBackend::shared().createUser();
    const HttpReply reply = request("GET", u"/auth/v1/user"_s, user.accessToken);
    ASSERT_EQ(reply.status, 200);
    EXPECT_EQ(reply.json()[u"id"_s], user.id);
    EXPECT_EQ(reply.json()[u"email"_s], user.email);

    QList<QByteArray> parts = user.accessToken.split('.');
    // The third part of a JWT is its signature. Its first two characters become AA, or BB if they
    // were AA already, so the result differs in either case: x7Qk turns into AAQk, and AAQk into
    // BBQk.
    parts[2] = QByteArray(parts[2]).replace(0, 2, parts[2].startsWith("AA") ? "BB" : "AA");
    // A missing token is answered with 401, a token that is present but not acceptable with 403.
    // The anonymous key belongs to the second group, because it stands for the project and not for
    // a user.
    const struct {
        const char *what;
        QByteArray bearer;
        int status;
        const char *code;
    } refusals[] = {
        {"no token", {}, 401, "no_authorization"},
        {"changed signature", parts.join('.'), 403, "bad_jwt"},
        {"not a token", "garbage", 403, "bad_jwt"},
        {"the anonymous key", LocalBackend::shared().anonKey(), 403, "bad_jwt"},
    };
    for (const auto &entry : refusals) {
        const HttpReply refused = request("GET", u"/auth/v1/user"_s, entry.bearer);
        EXPECT_EQ(refused.status, entry.status) << entry.what;
        EXPECT_EQ(errorCode(refused), QString::fromLatin1(entry.code)) << entry.what;
    }
}

TEST_F(AuthTest, TokensPastTheirLifetimeAreRefused)
{
    // The lifetime has to be set before the user is created, because the access token is issued
    // then. With zero seconds it has run out at once and the test need not wait.
    ASSERT_EQ(LocalBackend::shared().control(u"token-lifetime"_s, {{u"seconds"_s, 0}}).status, 200);
    const BackendUser user = LocalBackend::shared().createUser();
    const HttpReply reply = request("GET", u"/auth/v1/user"_s, user.accessToken);
    EXPECT_EQ(reply.status, 403);
    EXPECT_TRUE(reply.json()[u"msg"_s].toString().contains(u"expired"_s));
    // A renewal still works and gives a token of the lifetime set.
    EXPECT_EQ(renew(user.refreshToken).json()[u"expires_in"_s].toInt(), 0);
}

TEST_F(AuthTest, ResendAndRecoverSendMailsOnlyToAddressesThatNeedThem)
{
    const QString waiting = newAddress();
    ASSERT_EQ(signUp(waiting).status, 200);
    const BackendUser confirmed = LocalBackend::shared().createUser();
    const QString unknown = newAddress();
    // All three addresses get the same 200 for both requests, so only the mail counts below show
    // who was written to.
    for (const QString &email : {waiting, confirmed.email, unknown}) {
        EXPECT_EQ(request("POST", u"/auth/v1/resend"_s, {}, QJsonObject{{u"type"_s, u"signup"_s}, {u"email"_s, email}})
                      .status,
                  200);
        EXPECT_EQ(request("POST", u"/auth/v1/recover"_s, {}, QJsonObject{{u"email"_s, email}}).status, 200);
    }
    // One mail from the sign-up and one from the resend.
    EXPECT_EQ(mailsTo(waiting, u"signup"_s), 2);
    // Being confirmed, this address gets nothing from the resend; the one mail counted is from its
    // creation.
    EXPECT_EQ(mailsTo(confirmed.email, u"signup"_s), 1);
    EXPECT_EQ(mailsTo(unknown, u"signup"_s), 0);
    // A recovery mail goes out even before the address is confirmed; only the unknown address gets
    // none.
    EXPECT_EQ(mailsTo(waiting, u"recovery"_s), 1);
    EXPECT_EQ(mailsTo(confirmed.email, u"recovery"_s), 1);
    EXPECT_EQ(mailsTo(unknown, u"recovery"_s), 0);
}

} // namespace
} // namespace velto::test
