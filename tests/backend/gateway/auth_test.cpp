#include "gateway_calls.h"

#include <gtest/gtest.h>

#include <QUuid>

namespace velto::test {
namespace {

const QString kPassword = QStringLiteral("long enough secret");

QString newAddress()
{
    return QStringLiteral("auth-%1@example.test").arg(QUuid::createUuid().toString(QUuid::Id128));
}

QJsonObject credentials(const QString &email, const QString &secret = kPassword)
{
    return {{QStringLiteral("email"), email}, {QStringLiteral("password"), secret}};
}

HttpReply signUp(const QString &email, const QJsonObject &metadata = {})
{
    QJsonObject body = credentials(email);
    body.insert(QStringLiteral("data"), metadata);
    return request("POST", QStringLiteral("/auth/v1/signup"), {}, body);
}

HttpReply signIn(const QJsonObject &body)
{
    return request("POST", QStringLiteral("/auth/v1/token?grant_type=password"), {}, body);
}

HttpReply renew(const QByteArray &refreshToken)
{
    return request("POST", QStringLiteral("/auth/v1/token?grant_type=refresh_token"), {},
                   QJsonObject{{QStringLiteral("refresh_token"), QString::fromUtf8(refreshToken)}});
}

QString errorCode(const HttpReply &reply)
{
    return reply.json()[QStringLiteral("error_code")].toString();
}

// The mails of that type sent to the address so far.
qsizetype mailsTo(const QString &email, const QString &type)
{
    const QJsonArray mails = LocalBackend::shared().control(QStringLiteral("mails"), {}, "GET").json().toArray();
    return std::count_if(mails.begin(), mails.end(), [&](const QJsonValue &mail) {
        return mail[QStringLiteral("email")] == email && mail[QStringLiteral("type")] == type;
    });
}

class AuthTest : public ::testing::Test
{
protected:
    void TearDown() override { LocalBackend::shared().control(QStringLiteral("reset")); }
};

TEST_F(AuthTest, HealthAnswersOnlyTheProjectsKeys)
{
    const LocalBackend &backend = LocalBackend::shared();
    const struct {
        QByteArray key;
        int status;
    } cases[] = {{backend.anonKey(), 200}, {backend.serviceKey(), 200}, {"not-a-key", 401}, {{}, 401}};
    for (const auto &entry : cases) {
        HttpCall call{.method = "GET", .url = QUrl(backend.url().toString() + QStringLiteral("/auth/v1/health"))};
        if (!entry.key.isEmpty()) {
            call.headers.append({"apikey", entry.key});
        }
        EXPECT_EQ(sendAndWait(call).status, entry.status) << entry.key.toStdString();
    }
}

TEST_F(AuthTest, SignUpWaitsForTheConfirmationBeforeSigningIn)
{
    const QString email = newAddress();
    const HttpReply signedUp = signUp(email, {{QStringLiteral("nickname"), QStringLiteral("하늘")}});
    ASSERT_EQ(signedUp.status, 200);
    const QJsonObject user = signedUp.json().toObject();
    EXPECT_FALSE(user.contains(QStringLiteral("access_token")));
    EXPECT_EQ(user[QStringLiteral("email")], email);
    EXPECT_EQ(user[QStringLiteral("identities")].toArray().size(), 1);
    EXPECT_EQ(user[QStringLiteral("user_metadata")][QStringLiteral("nickname")], QStringLiteral("하늘"));
    EXPECT_EQ(mailsTo(email, QStringLiteral("signup")), 1);

    const HttpReply early = signIn(credentials(email));
    EXPECT_EQ(early.status, 400);
    EXPECT_EQ(errorCode(early), QStringLiteral("email_not_confirmed"));

    ASSERT_EQ(LocalBackend::shared().control(QStringLiteral("confirm"), {{QStringLiteral("email"), email}}).status,
              200);
    const HttpReply signedIn = signIn(credentials(email));
    ASSERT_EQ(signedIn.status, 200);
    const QJsonObject session = signedIn.json().toObject();
    EXPECT_FALSE(session[QStringLiteral("access_token")].toString().isEmpty());
    EXPECT_FALSE(session[QStringLiteral("refresh_token")].toString().isEmpty());
    EXPECT_EQ(session[QStringLiteral("token_type")], QStringLiteral("bearer"));
    EXPECT_EQ(session[QStringLiteral("expires_in")].toInt(), 3600);
    EXPECT_EQ(session[QStringLiteral("user")][QStringLiteral("id")], user[QStringLiteral("id")]);
}

TEST_F(AuthTest, SignUpOfAConfirmedAddressAnswersAUserWithoutIdentities)
{
    const BackendUser existing = LocalBackend::shared().createUser();
    const HttpReply again = signUp(existing.email);
    ASSERT_EQ(again.status, 200);
    const QJsonObject user = again.json().toObject();
    EXPECT_EQ(user[QStringLiteral("identities")].toArray().size(), 0);
    EXPECT_FALSE(user.contains(QStringLiteral("access_token")));
    EXPECT_NE(user[QStringLiteral("id")].toString(), existing.id);
    EXPECT_EQ(signIn(credentials(existing.email, existing.password)).status, 200);
}

TEST_F(AuthTest, SignUpAgainBeforeTheConfirmationSendsTheMailAgain)
{
    const QString email = newAddress();
    const HttpReply first = signUp(email);
    const HttpReply second = signUp(email);
    ASSERT_EQ(second.status, 200);
    EXPECT_EQ(second.json()[QStringLiteral("id")], first.json()[QStringLiteral("id")]);
    EXPECT_EQ(second.json()[QStringLiteral("identities")].toArray().size(), 1);
    EXPECT_EQ(mailsTo(email, QStringLiteral("signup")), 2);
}

TEST_F(AuthTest, RefusesBadSignUps)
{
    const QString email = newAddress();
    const struct {
        const char *what;
        QByteArray body;
        int status;
        const char *code;
    } cases[] = {
        {"address without a domain", jsonText(credentials(QStringLiteral("someone@"))), 400, "validation_failed"},
        {"address with a NUL", jsonText(credentials(email + QChar(0) + QStringLiteral("x"))), 400, "validation_failed"},
        {"short password", jsonText(credentials(email, QStringLiteral("short"))), 422, "weak_password"},
        {"no password", jsonText(QJsonObject{{QStringLiteral("email"), email}}), 422, "validation_failed"},
        {"metadata not an object", R"({"email":")" + email.toUtf8() + R"(","password":"long enough","data":[1]})", 400,
         "validation_failed"},
        {"malformed JSON", R"({"email": )", 400, "bad_json"},
    };
    for (const auto &entry : cases) {
        const HttpReply reply =
            sendAndWait(LocalBackend::shared().call("POST", QStringLiteral("/auth/v1/signup"), {}, entry.body));
        EXPECT_EQ(reply.status, entry.status) << entry.what;
        EXPECT_EQ(errorCode(reply), QString::fromLatin1(entry.code)) << entry.what;
        EXPECT_EQ(reply.json()[QStringLiteral("code")].toInt(), entry.status) << entry.what;
    }
    EXPECT_EQ(mailsTo(email, QStringLiteral("signup")), 0);
}

TEST_F(AuthTest, RefusesWrongCredentialsAlike)
{
    const BackendUser user = LocalBackend::shared().createUser();
    for (const QJsonObject &body :
         {credentials(user.email, QStringLiteral("wrong password")), credentials(newAddress(), user.password)}) {
        const HttpReply reply = signIn(body);
        EXPECT_EQ(reply.status, 400);
        EXPECT_EQ(errorCode(reply), QStringLiteral("invalid_credentials"));
        EXPECT_EQ(reply.json()[QStringLiteral("msg")], QStringLiteral("Invalid login credentials"));
    }
}

TEST_F(AuthTest, RenewalReplacesTheRefreshTokenAndAReusedOneEndsTheSession)
{
    const BackendUser user = LocalBackend::shared().createUser();
    const HttpReply renewed = renew(user.refreshToken);
    ASSERT_EQ(renewed.status, 200);
    const QByteArray successor = renewed.json()[QStringLiteral("refresh_token")].toString().toUtf8();
    EXPECT_NE(successor, user.refreshToken);
    EXPECT_EQ(renewed.json()[QStringLiteral("user")][QStringLiteral("id")], user.id);

    const HttpReply reused = renew(user.refreshToken);
    EXPECT_EQ(reused.status, 400);
    EXPECT_EQ(errorCode(reused), QStringLiteral("refresh_token_already_used"));
    EXPECT_EQ(renew(successor).status, 400);
    EXPECT_EQ(errorCode(renew("never-issued")), QStringLiteral("refresh_token_not_found"));
}

TEST_F(AuthTest, SignOutEndsEverySessionOfTheUser)
{
    const BackendUser user = LocalBackend::shared().createUser();
    const QByteArray otherSession =
        signIn(credentials(user.email, user.password)).json()[QStringLiteral("refresh_token")].toString().toUtf8();
    EXPECT_EQ(request("POST", QStringLiteral("/auth/v1/logout"), user.accessToken).status, 204);
    for (const QByteArray &token : {user.refreshToken, otherSession}) {
        EXPECT_EQ(errorCode(renew(token)), QStringLiteral("refresh_token_not_found"));
    }
}

TEST_F(AuthTest, UserAnswersOnlyAValidUserToken)
{
    const BackendUser user = LocalBackend::shared().createUser();
    const HttpReply reply = request("GET", QStringLiteral("/auth/v1/user"), user.accessToken);
    ASSERT_EQ(reply.status, 200);
    EXPECT_EQ(reply.json()[QStringLiteral("id")], user.id);
    EXPECT_EQ(reply.json()[QStringLiteral("email")], user.email);

    QList<QByteArray> parts = user.accessToken.split('.');
    parts[2] = QByteArray(parts[2]).replace(0, 2, parts[2].startsWith("AA") ? "BB" : "AA");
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
        const HttpReply refused = request("GET", QStringLiteral("/auth/v1/user"), entry.bearer);
        EXPECT_EQ(refused.status, entry.status) << entry.what;
        EXPECT_EQ(errorCode(refused), QString::fromLatin1(entry.code)) << entry.what;
    }
}

TEST_F(AuthTest, TokensPastTheirLifetimeAreRefused)
{
    ASSERT_EQ(LocalBackend::shared().control(QStringLiteral("token-lifetime"), {{QStringLiteral("seconds"), 0}}).status,
              200);
    const BackendUser user = LocalBackend::shared().createUser();
    const HttpReply reply = request("GET", QStringLiteral("/auth/v1/user"), user.accessToken);
    EXPECT_EQ(reply.status, 403);
    EXPECT_TRUE(reply.json()[QStringLiteral("msg")].toString().contains(QStringLiteral("expired")));
    // A renewal still works and gives a token of the lifetime set.
    EXPECT_EQ(renew(user.refreshToken).json()[QStringLiteral("expires_in")].toInt(), 0);
}

TEST_F(AuthTest, ResendAndRecoverSendMailsOnlyToAddressesThatNeedThem)
{
    const QString waiting = newAddress();
    ASSERT_EQ(signUp(waiting).status, 200);
    const BackendUser confirmed = LocalBackend::shared().createUser();
    const QString unknown = newAddress();
    for (const QString &email : {waiting, confirmed.email, unknown}) {
        EXPECT_EQ(
            request("POST", QStringLiteral("/auth/v1/resend"), {},
                    QJsonObject{{QStringLiteral("type"), QStringLiteral("signup")}, {QStringLiteral("email"), email}})
                .status,
            200);
        EXPECT_EQ(request("POST", QStringLiteral("/auth/v1/recover"), {}, QJsonObject{{QStringLiteral("email"), email}})
                      .status,
                  200);
    }
    EXPECT_EQ(mailsTo(waiting, QStringLiteral("signup")), 2);
    EXPECT_EQ(mailsTo(confirmed.email, QStringLiteral("signup")), 1);
    EXPECT_EQ(mailsTo(unknown, QStringLiteral("signup")), 0);
    EXPECT_EQ(mailsTo(waiting, QStringLiteral("recovery")), 1);
    EXPECT_EQ(mailsTo(confirmed.email, QStringLiteral("recovery")), 1);
    EXPECT_EQ(mailsTo(unknown, QStringLiteral("recovery")), 0);
}

} // namespace
} // namespace velto::test
