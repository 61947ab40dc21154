/*
 * Walks the whole program through signing up, signing in, signing out and account deletion against
 * the local test backend, and checks which of the gate's views is up at each step. Time in the
 * program is virtual: cool-downs and retries move when a test calls advance(), while answers from
 * the backend arrive in real time and are waited for. Where a view must never appear, a GateViews
 * object made beforehand records the sequence, since a look at the end would miss a view that came
 * and went. quit() and start() stand for closing and reopening the program with its stored
 * session. Failures set on the shared backend last until they are used up or reset.
 */
#include "models/account_rules.h"
#include "providers/look/look_providers.h"
#include "screens/auth/auth_screen.h"
#include "screens/auth/check_mail_screen.h"
#include "screens/auth/email_sign_in_screen.h"
#include "screens/auth/pending_deletion_screen.h"
#include "screens/auth/sign_up_screen.h"
#include "screens/shell/home_shell.h"
#include "services/account/session_preference.h"
#include "support/gui/gate_views.h"
#include "support/gui/program_fixture.h"
#include "support/gui/render_look.h"
#include "widgets/text_view.h"

#include <QAbstractButton>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using SignInFlow = test::ProgramTest;

// The backend's database is this executable's own: a count tells the addresses apart, and the
// confirmation page's render shows the same one in every run.
[[nodiscard]] QString newAddress()
{
    static int made = 0;
    return u"new-reader-%1@example.test"_s.arg(++made);
}

// Reads the stored choice through a new preference object, so it does not depend on what a page
// shows.
[[nodiscard]] bool keepSignedInStored(bool expected)
{
    return test::waitForTask(PrefsSessionPreference().keepSignedIn()) == expected;
}

TEST_F(SignInFlow, ANewAddressSignsUpConfirmsAndSignsInToItsOwnHome)
{
    start();
    ASSERT_TRUE(shows(u"auth-screen"_s));
    const QString email = newAddress();
    tap(u"welcome-email"_s);
    tap(u"auth-to-signup"_s);
    EXPECT_TRUE(m_app->findChildren<EmailSignInScreen *>().isEmpty()) << "sign-up took the sign-in page's place";
    type(u"auth-nickname"_s, u"벨토친구"_s);
    // The spaces must not reach the account: the sign-in page later has to show the bare address.
    type(u"auth-email"_s, u"  "_s + email + u" "_s);
    type(u"auth-password"_s, u"password1"_s);
    type(u"auth-password-confirm"_s, u"password1"_s);
    tap(u"agree-all"_s);
    tap(u"auth-submit"_s);
    ASSERT_TRUE(waitFor([&] { return has(u"check-mail-title"_s); }));
    EXPECT_TRUE(m_app->findChildren<SignUpScreen *>().isEmpty()) << "the confirmation page took sign-up's place";
    // Stored at sign-up already, before the address is confirmed and anyone is signed in.
    EXPECT_TRUE(keepSignedInStored(true));

    // The pointer stays in use through the whole cool-down, so it is this same button that must
    // change its text and come back.
    auto *resend = find<QAbstractButton>(u"resend-mail"_s);
    EXPECT_EQ(resend->text(), u"메일 다시 보내기"_s);
    EXPECT_TRUE(resend->isEnabled()) << "no cool-down before the first resend";
    tap(u"resend-mail"_s);
    ASSERT_TRUE(waitFor([&] { return has(u"resend-message"_s); }));
    EXPECT_EQ(find<TextView>(u"resend-message"_s)->text(), u"인증 메일을 다시 보냈어요"_s);
    EXPECT_EQ(resend->text(), u"메일 다시 보내기 (30초)"_s);
    EXPECT_FALSE(resend->isEnabled());
    // Drawing several looks takes real time but none of the program's, so the button still reads
    // 30 seconds in each picture and the countdown below starts from there.
    test::saveRenders(u"auth-check-mail-cooldown"_s, [&](const test::RenderLook &look) {
        container().notifier(appearanceProvider).setMode(look.dark ? ThemeMode::dark : ThemeMode::light);
        settle(*m_scheduler);
        m_app->resize(look.size);
        test::settleEvents();
        return m_app->grab().toImage();
    });
    // 30 - 29 leaves 1 second, at which the button must still count; one more second frees it.
    advance(std::chrono::seconds(29));
    EXPECT_EQ(resend->text(), u"메일 다시 보내기 (1초)"_s);
    advance(std::chrono::seconds(1));
    EXPECT_EQ(resend->text(), u"메일 다시 보내기"_s);
    EXPECT_TRUE(resend->isEnabled());

    // Plays the part of the link in the mail. The program is not told, so the user goes on by the
    // button.
    ASSERT_EQ(test::LocalBackend::shared().control(u"confirm"_s, {{u"email"_s, email}}).status, 200);
    tap(u"check-mail-signin"_s);
    EXPECT_EQ(find<AuthField>(u"auth-email"_s)->text(), email);
    EXPECT_TRUE(find<AuthField>(u"auth-password"_s)->text().isEmpty());
    // Only the password is typed, as the address came along from the confirmation page.
    type(u"auth-password"_s, u"password1"_s);
    tap(u"auth-submit"_s);
    ASSERT_TRUE(shows(u"home-shell"_s));
    ASSERT_NE(m_app->gate()->homeShell(), nullptr);
    EXPECT_EQ(m_app->gate()->homeShell()->selectedTab(), NavTab::calendar);
    EXPECT_TRUE(waitFor([&] { return m_app->findChildren<AuthScreen *>().isEmpty(); })) << "the signed-out pages went";
    EXPECT_EQ(container().read(authServiceProvider)->currentUser()->email, email);
}

TEST_F(SignInFlow, AnAddressAlreadyRegisteredIsToldUnderTheFieldWithTheWayToSignIn)
{
    const test::BackendUser user = test::LocalBackend::shared().createUser();
    start();
    ASSERT_TRUE(shows(u"auth-screen"_s));
    tap(u"welcome-email"_s);
    tap(u"auth-to-signup"_s);
    type(u"auth-nickname"_s, u"둘째"_s);
    type(u"auth-email"_s, user.email + u" "_s);
    type(u"auth-password"_s, u"password1"_s);
    type(u"auth-password-confirm"_s, u"password1"_s);
    // The marketing agreement stays open, which must not hold the sign-up back.
    for (const QString &agreement : {u"agree-terms"_s, u"agree-privacy"_s, u"agree-age"_s})
        tap(agreement);
    tap(u"auth-submit"_s);
    ASSERT_TRUE(waitFor([&] { return has(u"auth-error-signin"_s); }));
    EXPECT_EQ(find<TextView>(u"auth-error"_s)->text(), u"이미 가입된 이메일이에요. 로그인할까요?"_s);
    // The message and its link share a parent widget, so the link counts as part of the message
    // under the field and not as something elsewhere on the page.
    EXPECT_TRUE(find<TextView>(u"auth-error"_s)->parentWidget()->isAncestorOf(find(u"auth-error-signin"_s)))
        << "beside the link under the e-mail field";

    tap(u"auth-error-signin"_s);
    ASSERT_TRUE(waitFor([&] { return m_app->findChildren<SignUpScreen *>().isEmpty(); }));
    // Typed with a trailing space above, yet handed to the sign-in page without it.
    EXPECT_EQ(find<AuthField>(u"auth-email"_s)->text(), user.email) << "trimmed";
}

TEST_F(SignInFlow, ARefusedSignInShowsWhyAndTheChoiceIsStoredFirst)
{
    struct Case {
        const char *name;
        bool wrongPassword;
        bool rateLimited;
        QString message;
    };
    const Case cases[] = {
        {"wrong password", true, false, u"이메일 또는 비밀번호를 다시 확인해 주세요"_s},
        {"too many tries", false, true, u"잠시 후 다시 시도해 주세요 (요청이 너무 많아요)"_s},
    };
    for (const Case &c : cases) {
        const test::BackendUser user = test::LocalBackend::shared().createUser();
        // Set before the program starts, so the first request for a token is already refused. The
        // password itself is right in this case, which leaves the rate limit as the only reason.
        if (c.rateLimited) {
            const QJsonObject refusal{{u"code"_s, 429},
                                      {u"error_code"_s, u"over_request_rate_limit"_s},
                                      {u"msg"_s, u"Request rate limit reached"_s}};
            test::LocalBackend::shared().control(
                u"failures"_s, {{u"path"_s, u"/auth/v1/token"_s}, {u"status"_s, 429}, {u"body"_s, refusal}});
        }
        start();
        ASSERT_TRUE(shows(u"auth-screen"_s)) << c.name;
        // The last argument is the choice to stay signed in. It is false here so that the check
        // below can tell a stored choice from the true that sign-up leaves.
        signIn(user.email, c.wrongPassword ? u"not the password"_s : user.password, false);
        ASSERT_TRUE(waitFor([&] { return has(u"auth-error"_s); })) << c.name;
        EXPECT_EQ(find<TextView>(u"auth-error"_s)->text(), c.message) << c.name;
        EXPECT_EQ(shownKey(), u"auth-screen"_s) << c.name;
        EXPECT_TRUE(keepSignedInStored(false)) << c.name << ": written before the attempt";
        EXPECT_TRUE(find(u"auth-submit"_s)->isEnabled()) << c.name << ": the page is free again";
        // The program stops before the backend is reset, so the next case starts with no failure
        // left and no program running.
        quit();
        test::LocalBackend::shared().control(u"reset"_s);
    }
}

TEST_F(SignInFlow, ASessionTheUserChoseNotToKeepEndsAtTheNextStartWithoutReachingTheHome)
{
    const test::BackendUser user = test::LocalBackend::shared().createUser();
    start();
    ASSERT_TRUE(shows(u"auth-screen"_s));
    signIn(user.email, user.password, false);
    ASSERT_TRUE(shows(u"home-shell"_s)) << "signed in for this run";
    // The session is written even though it is not to be kept; the choice takes effect at the next
    // start, which is what the second half checks.
    EXPECT_FALSE(QDir(m_sessions.path()).isEmpty()) << "the session is stored";

    quit();
    // Made before start(), so the splash is the first view it records.
    const test::GateViews views;
    start();
    ASSERT_TRUE(shows(u"auth-screen"_s));
    EXPECT_EQ(views.keys(), QStringList({u"auth-splash"_s, u"auth-screen"_s})) << "never the home, not for a moment";
    EXPECT_FALSE(container().read(authServiceProvider)->currentUser());
    // Counts files only: an empty folder may stay behind, a session file may not.
    EXPECT_TRUE(QDir(m_sessions.path()).isEmpty(QDir::Files | QDir::NoDotAndDotDot)) << "no stored session is left";
}

TEST_F(SignInFlow, ARequestedDeletionShowsItsDeadlineAtEveryStartUntilItIsCancelled)
{
    const test::BackendUser user = test::LocalBackend::shared().createUser();
    start();
    ASSERT_TRUE(shows(u"auth-screen"_s));
    signIn(user.email, user.password);
    ASSERT_TRUE(shows(u"home-shell"_s));
    // The request goes straight to the service, since this test is about the page that follows and
    // not about the way to it.
    test::waitForTask(container().read(authServiceProvider)->deleteAccount());
    ASSERT_TRUE(shows(u"auth-screen"_s)) << "asking for the deletion signs out";
    signIn(user.email, user.password);
    ASSERT_TRUE(shows(u"pending-deletion"_s));

    restart();
    ASSERT_TRUE(shows(u"pending-deletion"_s));
    // Looked up after the restart, which builds a new window; a pointer from before would be
    // dangling.
    const auto *page = find<PendingDeletionScreen>(u"pending-deletion"_s);
    ASSERT_TRUE(page->requestedAt().isValid());
    // The expected date is worked out from the time the page itself holds, so the test does not
    // depend on the day it runs. The label opens the text and more may follow it.
    EXPECT_TRUE(
        find<TextView>(u"pending-body"_s)->text().startsWith(deadlineLabel(deletionDeadline(page->requestedAt()))));
    tap(u"pending-cancel"_s);
    // The cancel may have ended and taken the page with it by the time the tap has settled.
    const QList<QWidget *> signOut = m_app->findChildren<QWidget *>(u"pending-signout"_s);
    EXPECT_TRUE(signOut.isEmpty() || !signOut.front()->isEnabled()) << "busy while the cancel runs";
    ASSERT_TRUE(shows(u"home-shell"_s));
    // A second start shows that the cancel reached the server and did not merely close the page.
    restart();
    EXPECT_TRUE(shows(u"home-shell"_s)) << "nothing pending any more";
}

TEST_F(SignInFlow, AfterUserASignsOutNothingOfTheirsIsShownToUserB)
{
    const test::BackendUser a = test::LocalBackend::shared().createUser();
    const test::BackendUser b = test::LocalBackend::shared().createUser();
    start();
    ASSERT_TRUE(shows(u"auth-screen"_s));
    signIn(a.email, a.password);
    ASSERT_TRUE(shows(u"home-shell"_s));
    // A QPointer turns null when its object is destroyed, so the check below tells a destroyed
    // home from a hidden one.
    const QPointer<HomeShell> shellOfA = m_app->gate()->homeShell();

    test::waitForTask(container().read(authServiceProvider)->signOut());
    ASSERT_TRUE(shows(u"auth-screen"_s));
    EXPECT_TRUE(waitFor([&] { return shellOfA.isNull(); })) << "A's home is destroyed, not kept";
    EXPECT_EQ(m_app->gate()->homeShell(), nullptr);

    signIn(b.email, b.password);
    ASSERT_TRUE(shows(u"home-shell"_s));
    EXPECT_NE(m_app->gate()->homeShell(), nullptr);
    // Searches the whole window, so a second shell left anywhere in it would be found, not just
    // the one the gate points to.
    EXPECT_EQ(m_app->findChildren<HomeShell *>().size(), 1);
    EXPECT_EQ(container().read(signedInUserIdProvider), b.id);
}

TEST_F(SignInFlow, ADeletionLookupThatKeepsFailingNeverOpensTheHomeUntilItIsAnswered)
{
    // The lookup is made to fail 11 times, enough to outlast the patience and the notice; after
    // that the server answers.
    const test::BackendUser user = test::LocalBackend::shared().createUser();
    test::LocalBackend::shared().control(u"failures"_s,
                                         {{u"path"_s, u"/rest/v1/rpc/my_deletion_requested_at"_s}, {u"count"_s, 11}});
    start();
    ASSERT_TRUE(shows(u"auth-screen"_s));
    // Made after the sign-in page has come up, so the record starts with the splash that follows
    // the sign-in.
    const test::GateViews views;
    signIn(user.email, user.password);
    ASSERT_TRUE(shows(u"auth-splash"_s)) << "the splash while it asks again";
    // Jumps to the end of the time the gate gives the lookup before it says something.
    advance(AuthGate::lookupPatience);
    ASSERT_TRUE(shows(u"auth-screen"_s)) << "told within a few seconds";
    ASSERT_TRUE(has(u"auth-notice"_s));
    EXPECT_EQ(find<TextView>(u"auth-notice"_s)->text(), u"서버에 연결하지 못했어요. 인터넷 연결을 확인해 주세요"_s);

    // It keeps asking, each answer on the network and each wait on virtual time, and lets the user
    // on once the server answers.
    EXPECT_TRUE(test::settleUntil([&] { return shownKey() == u"home-shell"_s; },
                                  [this] { advance(std::chrono::milliseconds(400)); }));
    EXPECT_EQ(views.keys(), QStringList({u"auth-splash"_s, u"auth-screen"_s, u"home-shell"_s}))
        << "never the home before the answer";
}

// A kept session started while the server is down: the window says so within a few seconds rather
// than showing the logo alone, and goes on to the home by itself once the server is back.
TEST_F(SignInFlow, AServerOutOfReachAtStartIsToldWithinSecondsAndTheHomeFollowsWhenItIsBack)
{
    const test::BackendUser user = test::LocalBackend::shared().createUser();
    // The traffic goes through m_relay, so the test can cut the connection and bring it back
    // without touching the shared backend.
    start(Backend::relayed);
    ASSERT_TRUE(shows(u"auth-screen"_s));
    signIn(user.email, user.password);
    ASSERT_TRUE(shows(u"home-shell"_s));

    // The order matters: the first run signs in while the relay works, and the relay stops between
    // the runs, so the second start has a stored session but no server.
    quit();
    m_relay->stop();
    const test::GateViews views;
    start(Backend::relayed);
    EXPECT_EQ(shownKey(), u"auth-splash"_s) << "the kept session waits for the server";
    advance(AuthGate::lookupPatience);
    ASSERT_TRUE(shows(u"auth-screen"_s)) << "told within a few seconds";
    ASSERT_TRUE(has(u"auth-notice"_s));
    EXPECT_EQ(find<TextView>(u"auth-notice"_s)->text(), u"서버에 연결하지 못했어요. 인터넷 연결을 확인해 주세요"_s);
    // A minute of retries on virtual time must change nothing: neither the home nor a return to
    // the splash.
    advance(std::chrono::minutes(1));
    EXPECT_EQ(shownKey(), u"auth-screen"_s) << "while the server stays down";

    m_relay->start();
    // The relay's answer takes real time and the wait between two tries takes virtual time, so the
    // loop moves both, 400 ms of the program's clock per step.
    EXPECT_TRUE(test::settleUntil([&] { return shownKey() == u"home-shell"_s; },
                                  [this] { advance(std::chrono::milliseconds(400)); }))
        << "on by itself once the server answers";
    EXPECT_EQ(views.keys(), QStringList({u"auth-splash"_s, u"auth-screen"_s, u"home-shell"_s}));
    EXPECT_EQ(container().read(signedInUserIdProvider), user.id);
}

TEST_F(SignInFlow, WithoutTheBackendClientTheSignInPageSaysTheServerIsOutOfReach)
{
    // No client exists in this mode, so the notice is there from the start and no patience has to
    // run out first.
    start(Backend::unreachable);
    ASSERT_TRUE(shows(u"auth-screen"_s));
    ASSERT_TRUE(has(u"auth-notice"_s));
    EXPECT_EQ(find<TextView>(u"auth-notice"_s)->text(), u"서버에 연결하지 못했어요. 인터넷 연결을 확인해 주세요"_s);
    // The form can still be sent, but the attempt gives a message of its own that differs from the
    // notice. It is read without waiting, as no request goes out.
    signIn(u"someone@example.test"_s, u"password1"_s);
    EXPECT_EQ(find<TextView>(u"auth-error"_s)->text(), u"서버 설정이 아직 없어요"_s);
}

} // namespace
} // namespace velto
