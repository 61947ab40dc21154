/*
 * Runs SupabaseAuthService against a local fake server and checks both the requests it sends and
 * how it reads the answers. A test sets the replies by path, waits for a service call to finish,
 * and then looks at the recorded requests, the current user or the kind of failure raised. Tests
 * that need a session call signIn() first and then count only the requests made after it. The
 * clock veltoNow is shared by the whole process, so the fixture saves it before each test and puts
 * it back afterwards.
 */
#include "account_test_support.h"
#include "models/time_range.h"
#include "services/account/supabase_auth_service.h"
#include "support/fake_backend_server.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpServer>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// Takes only arrays and objects: any other value would go through toObject() and come out as "{}".
// Replies such as a bare null or 42 therefore have to be written as raw bytes.
QByteArray json(const QJsonValue &value)
{
    return value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                           : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
}

// The id "user-1" returns in the profile test, where the request must filter by it.
QJsonObject userObject()
{
    return {{"id"_L1, "user-1"_L1},
            {"email"_L1, "a@example.test"_L1},
            {"identities"_L1, QJsonArray{QJsonObject{{"provider"_L1, "email"_L1}}}}};
}

QJsonObject sessionObject()
{
    // The same sign-up call ends as signedIn when answered with this object and as
    // needsEmailConfirmation when answered with the bare user.
    return {{"access_token"_L1, "access"_L1},
            {"refresh_token"_L1, "refresh"_L1},
            {"expires_in"_L1, 3600},
            {"user"_L1, userObject()}};
}

test::FakeResponse jsonReply(const QJsonValue &body, int status = 200)
{
    return test::FakeResponse{.status = status, .body = json(body), .headers = {{"Content-Type", "application/json"}}};
}

// The account service over a recording stand-in of the backend: what goes on the wire exactly.
// Paths answer what `replies` holds for them, everything else an empty object.
class AccountWire : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_clock = veltoNow;
        // The replies are looked up when a request arrives, so a test may replace one between two
        // calls. The key is the path without its query: "/auth/v1/token" also answers
        // "/auth/v1/token?grant_type=password".
        m_server.setHandler([this](const test::RecordedRequest &request) {
            return m_replies.value(request.path(), jsonReply(QJsonObject()));
        });
        m_replies.insert("/auth/v1/token", jsonReply(sessionObject()));
        m_replies.insert("/auth/v1/signup", jsonReply(userObject()));
    }
    // GoogleTest runs this after a failed assertion too, so a pinned clock does not leak into
    // later tests.
    void TearDown() override { veltoNow = m_clock; }

    void signIn()
    {
        test::waitForTask(m_service.signIn(u"a@example.test"_s, u"pw"_s));
        // Taken from the server's count rather than assumed to be one, so the tests do not depend
        // on how many requests a sign-in makes. Without signIn() it stays 0 and
        // requestsAfterSignIn() returns everything.
        m_signedInAfter = m_server.requests().size();
    }

    // The requests after the sign-in that set the test up.
    [[nodiscard]] QList<test::RecordedRequest> requestsAfterSignIn() const
    {
        return m_server.requests().mid(m_signedInAfter);
    }

    [[nodiscard]] static QJsonObject bodyOf(const test::RecordedRequest &request)
    {
        // A body that is empty or not a JSON object reads as an empty object here, so this cannot
        // tell "{}" from no body at all.
        return QJsonDocument::fromJson(request.body).object();
    }

    test::FakeBackendServer m_server;
    QHash<QByteArray, test::FakeResponse> m_replies;
    QTemporaryDir m_folder;
    // The declaration order matters: the client needs the server's address and the folder's path,
    // and the service needs the client. Destruction runs the other way, so the service goes before
    // the client it refers to.
    std::unique_ptr<backend::SupabaseClient> m_client = test::clientFor(m_server.url(), u"key"_s, m_folder.path());
    SupabaseAuthService m_service{*m_client};
    qsizetype m_signedInAfter = 0;
    std::function<QDateTime()> m_clock;
};

TEST_F(AccountWire, SignInTrimsTheAddressAndSendsThePasswordAsTyped)
{
    test::waitForTask(m_service.signIn(u"  A@Example.test \n"_s, u" pass word "_s));
    ASSERT_EQ(m_server.requests().size(), 1);
    const test::RecordedRequest &request = m_server.requests().first();
    EXPECT_EQ(request.target, "/auth/v1/token?grant_type=password");
    // Only the whitespace around the address goes; its capitals stay, and the password keeps its
    // outer spaces.
    EXPECT_EQ(bodyOf(request), (QJsonObject{{"email"_L1, "A@Example.test"_L1}, {"password"_L1, " pass word "_L1}}));
    ASSERT_TRUE(m_service.currentUser());
    EXPECT_EQ(m_service.currentUser()->id, u"user-1"_s);
    // The lower-case address shows that the user is taken from the server's answer and not from
    // what was typed.
    EXPECT_EQ(m_service.currentUser()->email, u"a@example.test"_s);
}

TEST_F(AccountWire, SignUpSendsTheTrimmedAddressAndTheMetadata)
{
    const QDateTime agreed(QDate(2025, 3, 5), QTime(9, 30, 1, 500), Qt::UTC);
    // Pinning the clock lets the expected metadata be computed from the same moment. With a
    // running clock terms_agreed_at would differ from one run to the next.
    veltoNow = [agreed] { return agreed; };
    const SignUpForm form{.email = u" new@example.test "_s,
                          .password = u" secret pw"_s,
                          .nickname = u" 별 "_s,
                          .marketingOptIn = true,
                          .birthday = Birthday{.month = 3, .day = 4}};
    EXPECT_EQ(test::waitForTask(m_service.signUp(form)), SignUpOutcome::needsEmailConfirmation);
    ASSERT_EQ(m_server.requests().size(), 1);
    const test::RecordedRequest &request = m_server.requests().first();
    EXPECT_EQ(request.path(), "/auth/v1/signup");
    EXPECT_EQ(bodyOf(request), (QJsonObject{{"email"_L1, "new@example.test"_L1},
                                            {"password"_L1, " secret pw"_L1},
                                            {"data"_L1, signUpMetadata(form, agreed)}}));
    EXPECT_FALSE(m_service.currentUser());
}

TEST_F(AccountWire, SignUpAnsweredWithASessionSignsIn)
{
    m_replies.insert("/auth/v1/signup", jsonReply(sessionObject()));
    EXPECT_EQ(test::waitForTask(m_service.signUp({.email = u"a@example.test"_s, .password = u"pw"_s})),
              SignUpOutcome::signedIn);
    ASSERT_TRUE(m_service.currentUser());
    EXPECT_EQ(m_service.currentUser()->id, u"user-1"_s);
}

TEST_F(AccountWire, ConfirmationAndResetMailsGoToTheTrimmedAddress)
{
    test::waitForTask(m_service.resendConfirmation(u" a@example.test "_s));
    test::waitForTask(m_service.sendPasswordReset(u"\ta@example.test"_s));
    ASSERT_EQ(m_server.requests().size(), 2);
    const test::RecordedRequest &resend = m_server.requests().at(0);
    EXPECT_EQ(resend.target, "/auth/v1/resend");
    EXPECT_EQ(bodyOf(resend), (QJsonObject{{"type"_L1, "signup"_L1}, {"email"_L1, "a@example.test"_L1}}));
    const test::RecordedRequest &recover = m_server.requests().at(1);
    // No redirect address, neither in the query nor in the body.
    EXPECT_EQ(recover.target, "/auth/v1/recover");
    EXPECT_EQ(bodyOf(recover), (QJsonObject{{"email"_L1, "a@example.test"_L1}}));
}

TEST_F(AccountWire, BirthdaysAreSentAsMonthAndDayOrBothNull)
{
    signIn();
    test::waitForTask(m_service.setBirthday(Birthday{.month = 2, .day = 29}));
    // Clearing the birthday has to send both keys with explicit nulls; leaving them out would fail
    // the comparison below.
    test::waitForTask(m_service.setBirthday(std::nullopt));
    const QList<test::RecordedRequest> sent = requestsAfterSignIn();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent.at(0).path(), "/rest/v1/rpc/set_my_birthday");
    EXPECT_EQ(bodyOf(sent.at(0)), (QJsonObject{{"p_month"_L1, 2}, {"p_day"_L1, 29}}));
    EXPECT_EQ(bodyOf(sent.at(1)), (QJsonObject{{"p_month"_L1, QJsonValue::Null}, {"p_day"_L1, QJsonValue::Null}}));
}

TEST_F(AccountWire, DeletingWithoutASessionSendsNothingAndFails)
{
    // There is no signIn() before this, so the failure has to come from the service itself, before
    // anything is sent.
    const std::optional<AuthFailure> failure = test::authFailureOf(m_service.deleteAccount());
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind(), AuthFailureKind::notSignedIn);
    EXPECT_FALSE(failure->offerSignIn());
    EXPECT_TRUE(m_server.requests().isEmpty());
}

TEST_F(AccountWire, DeletingIgnoresAFailedSignOut)
{
    m_replies.insert("/auth/v1/logout", jsonReply(QJsonObject{{"msg"_L1, "down"_L1}}, 500));
    signIn();
    // waitForTask passes on what the task raises, so this plain call also checks that the 500 from
    // the logout does not surface. The account is already deleted by then, and the local session
    // must end regardless.
    test::waitForTask(m_service.deleteAccount());
    const QList<test::RecordedRequest> sent = requestsAfterSignIn();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent.at(0).path(), "/rest/v1/rpc/delete_my_account");
    // Compared as raw bytes because bodyOf would accept an empty body as well.
    EXPECT_EQ(sent.at(0).body, "{}");
    EXPECT_EQ(sent.at(1).path(), "/auth/v1/logout");
    EXPECT_FALSE(m_service.currentUser());
}

TEST_F(AccountWire, AFailedDeletionRequestKeepsTheSession)
{
    m_replies.insert("/rest/v1/rpc/delete_my_account", jsonReply(QJsonObject{{"message"_L1, "boom"_L1}}, 500));
    signIn();
    EXPECT_EQ(test::failureKindOf(m_service.deleteAccount()), AuthFailureKind::tryLater);
    // The single request is the failed deletion: no logout may follow it, so the user stays signed
    // in and can try again.
    EXPECT_EQ(requestsAfterSignIn().size(), 1);
    EXPECT_TRUE(m_service.currentUser());
}

TEST_F(AccountWire, NobodySignedInHasNoProfileAndAsksNothing)
{
    // Having nobody signed in is an ordinary empty result here, whereas deleteAccount() raises
    // notSignedIn.
    EXPECT_FALSE(test::waitForTask(m_service.fetchProfile()));
    EXPECT_TRUE(m_server.requests().isEmpty());
}

TEST_F(AccountWire, TheProfileIsReadByTheUsersId)
{
    m_replies.insert("/rest/v1/profiles", jsonReply(QJsonArray{QJsonObject{{"nickname"_L1, u"별"_s}}}));
    signIn();
    const std::optional<Profile> profile = test::waitForTask(m_service.fetchProfile());
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->nickname, u"별"_s);
    const QList<test::RecordedRequest> sent = requestsAfterSignIn();
    ASSERT_EQ(sent.size(), 1);
    // The target is compared as sent, so the commas between the columns appear as %2C.
    EXPECT_EQ(sent.first().target, "/rest/v1/profiles?select=nickname%2Cfriend_code%2Cbirth_month%2Cbirth_day"
                                   "&id=eq.user-1");
}

TEST_F(AccountWire, MoreThanOneProfileRowIsAFailure)
{
    // Both rows are empty, so it is their number and not their content that must cause the
    // failure.
    m_replies.insert("/rest/v1/profiles", jsonReply(QJsonArray{QJsonObject(), QJsonObject()}));
    signIn();
    EXPECT_EQ(test::failureKindOf(m_service.fetchProfile()), AuthFailureKind::tryLater);
}

TEST_F(AccountWire, DeletionTimesThatAreNoTimesAreFailures)
{
    signIn();
    // Each answer is valid JSON with status 200, so the failure can only come from reading the
    // value: a text that is no date, a number and an array.
    for (const QByteArray &answer : {QByteArray(R"("soon")"), QByteArray("42"), QByteArray("[]")}) {
        m_replies.insert(
            "/rest/v1/rpc/my_deletion_requested_at",
            test::FakeResponse{.status = 200, .body = answer, .headers = {{"Content-Type", "application/json"}}});
        EXPECT_EQ(test::failureKindOf(m_service.deletionRequestedAt()), AuthFailureKind::tryLater) << answer.data();
    }
    // Replaces the last bad answer under the same key. A null is a valid answer and gives an empty
    // result instead of a failure.
    m_replies.insert(
        "/rest/v1/rpc/my_deletion_requested_at",
        test::FakeResponse{.status = 200, .body = "null", .headers = {{"Content-Type", "application/json"}}});
    EXPECT_FALSE(test::waitForTask(m_service.deletionRequestedAt()));
}

TEST_F(AccountWire, AServerThatIsNotThereReadsAsNoConnection)
{
    QTcpServer closed;
    // Listening briefly makes the system pick a free port, and closing leaves nobody behind it, so
    // connections are refused. The port must be read before close(), after which serverPort()
    // returns 0.
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QUrl address(u"http://127.0.0.1:%1"_s.arg(closed.serverPort()));
    closed.close();
    // A separate client and service are needed because the fixture's own pair points at the
    // running fake server.
    const auto client = test::clientFor(address, u"key"_s, m_folder.path());
    SupabaseAuthService service(*client);
    EXPECT_EQ(test::failureKindOf(service.signIn(u"a@example.test"_s, u"pw"_s)), AuthFailureKind::offline);
    // Nobody is signed in at this point, yet the result is offline and not notSignedIn, so a
    // missing session does not stop this call early the way it stops deleteAccount().
    EXPECT_EQ(test::failureKindOf(service.deletionRequestedAt()), AuthFailureKind::offline);
}

} // namespace
} // namespace velto
