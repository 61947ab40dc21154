/*
 * Drives SupabaseAuthService through sign-up, sign-in, mails, profile and account deletion over
 * HTTP, against one local backend shared by the tests. The fixture talks to that backend in two
 * ways: through the service under test, and through control calls that confirm addresses, list
 * mails or plant the next answer. A planted answer has to be in place before the call it is meant
 * for. Failures are compared as AuthFailureKind values, and TearDown resets the backend so that
 * users and planted answers do not reach the next test.
 */
#include "account_test_support.h"
#include "services/account/supabase_auth_service.h"
#include "support/local_backend.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QUuid>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;
using velto::test::LocalBackend;

namespace velto {
namespace {

const QString kPassword = u"correct horse battery"_s;

// The random UUID, written as 32 hex digits without dashes, keeps addresses from colliding on the
// shared backend.
QString freshAddress()
{
    return u"account-%1@example.test"_s.arg(QUuid::createUuid().toString(QUuid::Id128));
}

// The account service against the local test backend: the same wire as a real project.
class AccountService : public ::testing::Test
{
protected:
    void TearDown() override { LocalBackend::shared().control(u"reset"_s); }

    static void control(const QString &name, const QJsonObject &body)
    {
        // A failed assertion returns from this helper alone; the calling test records the failure
        // and runs on.
        const test::HttpReply reply = LocalBackend::shared().control(name, body);
        ASSERT_EQ(reply.status, 200) << reply.body.toStdString();
    }

    // The next request below `path` is answered with this status and body instead.
    static void answerNext(const QString &path, int status, const QJsonValue &body)
    {
        control(u"failures"_s, {{"path"_L1, path}, {"status"_L1, status}, {"body"_L1, body}});
    }

    // Signs up and confirms a new address, then signs in with it.
    void signUpAndSignIn(const SignUpForm &form)
    {
        // The order is fixed: the address must exist before it can be confirmed, and a sign-in
        // before confirmation is refused as emailNotConfirmed. The service gets the address as
        // typed, while the backend is asked for the trimmed one, so a form with spaces around its
        // address works only if the service trims it too.
        ASSERT_EQ(test::waitForTask(m_service.signUp(form)), SignUpOutcome::needsEmailConfirmation);
        control(u"confirm"_s, {{"email"_L1, form.email.trimmed()}});
        test::waitForTask(m_service.signIn(form.email, form.password));
    }

    // Needs a signed-in user, as the current user is dereferenced unchecked.
    [[nodiscard]] QJsonObject userMetadata()
    {
        return m_client->auth().currentUser()->raw.value("user_metadata"_L1).toObject();
    }

    // The mails of that type the backend would have sent to the address.
    [[nodiscard]] static qsizetype mailsTo(const QString &email, const QString &type)
    {
        const QJsonArray mails = LocalBackend::shared().control(u"mails"_s, {}, "GET").json().toArray();
        return std::count_if(mails.begin(), mails.end(), [&](const QJsonValue &mail) {
            // The address is lowered before comparing, so the backend's list is expected to hold
            // it in lower case.
            return mail["email"_L1] == email.toLower() && mail["type"_L1] == type;
        });
    }

    // The order of these members matters: the client is built with the folder's path and the
    // service with the client. Destruction runs the other way, so the service goes first and the
    // folder last.
    QTemporaryDir m_folder;
    std::unique_ptr<backend::SupabaseClient> m_client = LocalBackend::shared().client(m_folder.path());
    SupabaseAuthService m_service{*m_client};
};

TEST_F(AccountService, SignUpCarriesTheMetadataIntoTheProfile)
{
    // The spaces test trimming of address and nickname, while the single space inside the nickname
    // must survive. February 29 has to pass as a birthday because no year is stored with it.
    const SignUpForm form{.email = u"  "_s + freshAddress() + u" "_s,
                          .password = kPassword,
                          .nickname = u"  별 하나 "_s,
                          .marketingOptIn = true,
                          .birthday = Birthday{.month = 2, .day = 29}};
    const QDateTime before = QDateTime::currentDateTimeUtc().addMSecs(-1);
    signUpAndSignIn(form);
    const QJsonObject metadata = userMetadata();
    // QJsonObject gives its keys sorted, so the expected list is alphabetical. Comparing the whole
    // list also proves that nothing else was sent.
    EXPECT_EQ(metadata.keys(), (QStringList{u"birth_day"_s, u"birth_month"_s, u"marketing_opt_in"_s, u"nickname"_s,
                                            u"terms_agreed_at"_s}));
    EXPECT_EQ(metadata["nickname"_L1], u"별 하나"_s);
    EXPECT_EQ(metadata["marketing_opt_in"_L1], true);
    const QDateTime agreed = QDateTime::fromString(metadata["terms_agreed_at"_L1].toString(), Qt::ISODateWithMs);
    EXPECT_TRUE(agreed >= before && agreed <= QDateTime::currentDateTimeUtc()) << agreed.toString().toStdString();

    // The metadata came with the session; this asks for the profile itself, which shows that the
    // values given at sign-up arrived there.
    const std::optional<Profile> profile = test::waitForTask(m_service.fetchProfile());
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->nickname, u"별 하나"_s);
    // The form carries no friend code, so only its shape can be checked: TOVAK-7K2Q would match,
    // TOVAK-7k2q would not.
    EXPECT_TRUE(QRegularExpression(u"^TOVAK-[A-Z0-9]{4}$"_s).match(profile->friendCode).hasMatch())
        << profile->friendCode.toStdString();
    EXPECT_EQ(profile->birthday, (Birthday{.month = 2, .day = 29}));
    EXPECT_EQ(mailsTo(form.email.trimmed(), u"signup"_s), 1);
}

TEST_F(AccountService, ABlankNicknameAndNoBirthdayAreNotSent)
{
    signUpAndSignIn({.email = freshAddress(), .password = kPassword, .nickname = u"   "_s});
    // A nickname of three spaces is nothing once trimmed, so its key is left out rather than sent
    // empty, and so are both birthday keys. The marketing choice is sent even when it is false.
    EXPECT_EQ(userMetadata().keys(), (QStringList{u"marketing_opt_in"_s, u"terms_agreed_at"_s}));
    EXPECT_EQ(userMetadata()["marketing_opt_in"_L1], false);
    const std::optional<Profile> profile = test::waitForTask(m_service.fetchProfile());
    ASSERT_TRUE(profile);
    EXPECT_TRUE(profile->nickname.isEmpty());
    EXPECT_FALSE(profile->birthday);
}

TEST_F(AccountService, SigningUpWithARegisteredAddressOffersSignIn)
{
    const test::BackendUser existing = LocalBackend::shared().createUser();
    // The password differs from the existing user's, so the refusal rests on the address alone.
    const std::optional<AuthFailure> failure =
        test::authFailureOf(m_service.signUp({.email = existing.email, .password = u"another password"_s}));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind(), AuthFailureKind::alreadyRegistered);
    EXPECT_EQ(failure->message(), u"이미 가입된 이메일이에요. 로그인할까요?"_s);
    EXPECT_TRUE(failure->offerSignIn());
    EXPECT_FALSE(m_service.currentUser());
}

TEST_F(AccountService, RefusedSignInsAndSignUpsSayWhy)
{
    const test::BackendUser existing = LocalBackend::shared().createUser();
    const QString unconfirmed = freshAddress();
    // This address stays unconfirmed on purpose: its password is right in the table below, which
    // leaves the missing confirmation as the reason for the refusal.
    ASSERT_EQ(test::waitForTask(m_service.signUp({.email = unconfirmed, .password = kPassword})),
              SignUpOutcome::needsEmailConfirmation);
    struct Case {
        const char *name;
        std::function<std::optional<AuthFailureKind>()> attempt;
        AuthFailureKind kind;
    };
    // The attempts capture by reference and run later in the loop, while the addresses above are
    // still in scope. A wrong password and an unknown address give the same kind, so the failure
    // does not tell which of the two was wrong.
    const Case cases[] = {
        {"wrong password", [&] { return test::failureKindOf(m_service.signIn(existing.email, u"wrong password"_s)); },
         AuthFailureKind::wrongCredentials},
        {"unknown address", [&] { return test::failureKindOf(m_service.signIn(freshAddress(), kPassword)); },
         AuthFailureKind::wrongCredentials},
        {"address not confirmed", [&] { return test::failureKindOf(m_service.signIn(unconfirmed, kPassword)); },
         AuthFailureKind::emailNotConfirmed},
        {"short password",
         [&] { return test::failureKindOf(m_service.signUp({.email = freshAddress(), .password = u"short"_s})); },
         AuthFailureKind::weakPassword},
        {"malformed address",
         [&] { return test::failureKindOf(m_service.signUp({.email = u"not an address"_s, .password = kPassword})); },
         AuthFailureKind::invalidEmail},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.attempt(), c.kind) << c.name;
    EXPECT_FALSE(m_service.currentUser());
}

TEST_F(AccountService, RateLimitsAndAnUnreachableServerAreTold)
{
    const QJsonObject rateLimited{
        {"code"_L1, 429}, {"error_code"_L1, "over_request_rate_limit"_L1}, {"msg"_L1, "Request rate limit reached"_L1}};
    const QString email = freshAddress();
    struct Case {
        const char *path;
        int status;
        QJsonObject body;
        std::function<std::optional<AuthFailureKind>()> attempt;
        AuthFailureKind kind;
    };
    // The address is never registered, so an ordinary sign-in would end as wrongCredentials; the
    // expected kinds can come only from the planted answers. The last row plants its 503 on the
    // shared prefix /auth/v1, which also covers the token path that a sign-in calls.
    const Case cases[] = {
        {"/auth/v1/token", 429, rateLimited, [&] { return test::failureKindOf(m_service.signIn(email, kPassword)); },
         AuthFailureKind::rateLimited},
        {"/auth/v1/signup", 429, rateLimited,
         [&] { return test::failureKindOf(m_service.signUp({.email = email, .password = kPassword})); },
         AuthFailureKind::rateLimited},
        {"/auth/v1/resend", 429, rateLimited, [&] { return test::failureKindOf(m_service.resendConfirmation(email)); },
         AuthFailureKind::rateLimited},
        {"/auth/v1/recover", 429, rateLimited, [&] { return test::failureKindOf(m_service.sendPasswordReset(email)); },
         AuthFailureKind::rateLimited},
        {"/auth/v1",
         503,
         {{"message"_L1, "upstream down"_L1}},
         [&] { return test::failureKindOf(m_service.signIn(email, kPassword)); },
         AuthFailureKind::serverUnreachable},
    };
    for (const Case &c : cases) {
        // One answer is planted for one attempt, so a row leaves nothing behind for the next.
        answerNext(QString::fromLatin1(c.path), c.status, c.body);
        EXPECT_EQ(c.attempt(), c.kind) << c.path;
    }
}

TEST_F(AccountService, MailsGoOutAgainOnRequest)
{
    const QString unconfirmed = freshAddress();
    ASSERT_EQ(test::waitForTask(m_service.signUp({.email = unconfirmed, .password = kPassword})),
              SignUpOutcome::needsEmailConfirmation);
    test::waitForTask(m_service.resendConfirmation(u" "_s + unconfirmed));
    // Two mails: one from the sign-up and one from the resend, whose leading space must have been
    // trimmed to reach the same address.
    EXPECT_EQ(mailsTo(unconfirmed, u"signup"_s), 2);
    const test::BackendUser existing = LocalBackend::shared().createUser();
    test::waitForTask(m_service.sendPasswordReset(existing.email + u"\n"_s));
    EXPECT_EQ(mailsTo(existing.email, u"recovery"_s), 1);
}

TEST_F(AccountService, TheUserStreamFollowsSignInAndSignOut)
{
    const test::BackendUser user = LocalBackend::shared().createUser();
    test::UserRecorder recorder(m_service.userChanges());
    // Waiting for the signed-out state first makes sure that the stream has started before the
    // sign-in changes it.
    ASSERT_TRUE(recorder.waitFor(std::nullopt));
    test::waitForTask(m_service.signIn(user.email, user.password));
    ASSERT_TRUE(recorder.waitFor(user.id));
    EXPECT_EQ(m_service.currentUser()->email, user.email);
    test::waitForTask(m_service.signOut());
    ASSERT_TRUE(recorder.waitFor(std::nullopt));
    EXPECT_FALSE(m_service.currentUser());
    EXPECT_EQ(recorder.ids.first(), std::nullopt);
    EXPECT_TRUE(recorder.ids.contains(user.id));
}

TEST_F(AccountService, ANewStreamStartsWithTheCurrentUser)
{
    const test::BackendUser user = LocalBackend::shared().createUser();
    test::waitForTask(m_service.signIn(user.email, user.password));
    test::UserRecorder recorder(m_service.userChanges());
    ASSERT_TRUE(recorder.waitFor(user.id));
    // The user was signed in before the stream began, so no signed-out entry may come ahead of the
    // id.
    EXPECT_EQ(recorder.ids.first(), user.id);
}

TEST_F(AccountService, StoredBirthdaysOutsideTheCalendarAreNone)
{
    const test::BackendUser user = LocalBackend::shared().createUser({{"nickname"_L1, u"별"_s}});
    test::waitForTask(m_service.signIn(user.email, user.password));
    // Month 2 and day 30 each lie in their own range, but together they name no day. The birthday
    // alone is dropped: the nickname is still read, and the null friend code becomes an empty
    // string.
    answerNext(u"/rest/v1/profiles"_s, 200,
               QJsonArray{QJsonObject{{"nickname"_L1, u"별"_s},
                                      {"friend_code"_L1, QJsonValue::Null},
                                      {"birth_month"_L1, 2},
                                      {"birth_day"_L1, 30}}});
    const std::optional<Profile> invalid = test::waitForTask(m_service.fetchProfile());
    ASSERT_TRUE(invalid);
    EXPECT_EQ(invalid->nickname, u"별"_s);
    EXPECT_TRUE(invalid->friendCode.isEmpty());
    EXPECT_FALSE(invalid->birthday);
    // An answer without rows means there is no profile, which differs from a profile with empty
    // fields.
    answerNext(u"/rest/v1/profiles"_s, 200, QJsonArray());
    EXPECT_FALSE(test::waitForTask(m_service.fetchProfile()));
}

TEST_F(AccountService, TheBirthdayIsSetAndCleared)
{
    const test::BackendUser user = LocalBackend::shared().createUser();
    test::waitForTask(m_service.signIn(user.email, user.password));
    test::waitForTask(m_service.setBirthday(Birthday{.month = 12, .day = 31}));
    EXPECT_EQ(test::waitForTask(m_service.fetchProfile())->birthday, (Birthday{.month = 12, .day = 31}));
    // The backend refuses one value without the other, so clearing proves both went as null.
    test::waitForTask(m_service.setBirthday(std::nullopt));
    EXPECT_FALSE(test::waitForTask(m_service.fetchProfile())->birthday);
    // February 30 has to end in a failure here, unlike the stored one that reads as no birthday.
    EXPECT_EQ(test::failureKindOf(m_service.setBirthday(Birthday{.month = 2, .day = 30})), AuthFailureKind::tryLater);
}

TEST_F(AccountService, DeletionIsRequestedAfterSignInFoundAndCancelled)
{
    const test::BackendUser user = LocalBackend::shared().createUser();
    test::waitForTask(m_service.signIn(user.email, user.password));
    EXPECT_FALSE(test::waitForTask(m_service.deletionRequestedAt()));

    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    test::waitForTask(m_service.deleteAccount());
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);
    // Requesting deletion also signs the user out, which is why a second request fails as
    // notSignedIn. The account itself still accepts a sign-in afterwards, and that is the way to
    // find and cancel the request.
    EXPECT_FALSE(m_service.currentUser());
    EXPECT_EQ(test::failureKindOf(m_service.deleteAccount()), AuthFailureKind::notSignedIn);

    test::waitForTask(m_service.signIn(user.email, user.password));
    const std::optional<QDateTime> requestedAt = test::waitForTask(m_service.deletionRequestedAt());
    ASSERT_TRUE(requestedAt);
    // QDateTime compares instants, so the range check below would pass for a UTC value as well;
    // the local time has to be checked separately.
    EXPECT_EQ(requestedAt->timeSpec(), Qt::LocalTime);
    EXPECT_TRUE(*requestedAt >= before && *requestedAt <= after) << requestedAt->toString().toStdString();

    test::waitForTask(m_service.cancelDeletion());
    EXPECT_FALSE(test::waitForTask(m_service.deletionRequestedAt()));
    // Cancelling withdraws the request without ending the session.
    EXPECT_TRUE(m_service.currentUser());
}

TEST_F(AccountService, AccountProceduresNeedASignedInUser)
{
    // Without a user these two calls report tryLater, whereas deleteAccount reports notSignedIn.
    EXPECT_EQ(test::failureKindOf(m_service.deletionRequestedAt()), AuthFailureKind::tryLater);
    EXPECT_EQ(test::failureKindOf(m_service.cancelDeletion()), AuthFailureKind::tryLater);
}

} // namespace
} // namespace velto
