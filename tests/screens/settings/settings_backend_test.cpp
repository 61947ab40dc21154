/*
 * Drives the whole program against the shared local backend and checks what the settings tab does
 * to a live session: deletion, sign-out, the AI consent and the server card. Each test goes
 * through openSettings(), which makes a new user and signs in through the program's own pages, so
 * no test works on another's account. Answers come back in their own time, so the tests wait with
 * shows() or waitFor() before they rely on a page or a state.
 */
#include "providers/shell/shell_providers.h"
#include "support/gui/program_fixture.h"
#include "support/scoped_environment.h"
#include "widgets/buttons/toggle_switch.h"
#include "widgets/text_view.h"

#include <QLineEdit>
#include <QTcpServer>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// The settings in the whole program, over the local test backend.
class SettingsOverBackend : public test::ProgramTest
{
protected:
    // Signs a new user in and opens the settings tab.
    test::BackendUser openSettings()
    {
        const test::BackendUser user = test::LocalBackend::shared().createUser();
        start();
        EXPECT_TRUE(shows(u"auth-screen"_s));
        signIn(user.email, user.password);
        EXPECT_TRUE(shows(u"home-shell"_s));
        container().notifier(navTabRequestProvider).request(NavTab::settings);
        EXPECT_TRUE(waitFor([&] { return has(u"account-card"_s); }));
        return user;
    }

    // Looks the label up again on each call, so a waitFor() condition sees the text of that
    // moment.
    [[nodiscard]] QString serverTitle() const { return find<TextView>(u"server-status-title"_s)->text(); }
};

TEST_F(SettingsOverBackend, ADeletionAskedForInTheSettingsSignsOutAndIsCancelledAtTheNextSignIn)
{
    const test::BackendUser user = openSettings();
    ASSERT_TRUE(waitFor([&] { return find<TextView>(u"account-friend-code"_s)->text().size() > 3; }))
        << "the profile's friend code";
    tap(u"account-delete"_s);
    ASSERT_TRUE(has(u"delete-account-dialog"_s));
    find<QLineEdit>(u"delete-account-input"_s)->setText(u"탈퇴"_s);
    tap(u"delete-account-confirm"_s);
    ASSERT_TRUE(shows(u"auth-screen"_s)) << "asking for the deletion signs out";

    // The same credentials now lead to the pending page instead of the home shell; cancelling
    // there must open the home shell without another sign-in.
    signIn(user.email, user.password);
    ASSERT_TRUE(shows(u"pending-deletion"_s));
    tap(u"pending-cancel"_s);
    ASSERT_TRUE(shows(u"home-shell"_s));
}

TEST_F(SettingsOverBackend, SignOutAsksAndLeavesForTheSignInPages)
{
    openSettings();
    tap(u"account-signout"_s);
    ASSERT_TRUE(has(u"signout-dialog"_s));
    tap(u"signout-confirm"_s);
    ASSERT_TRUE(shows(u"auth-screen"_s));
}

TEST_F(SettingsOverBackend, TheAiPageGivesAndWithdrawsTheSignedInUsersConsent)
{
    openSettings();
    tap(u"settings-ai"_s);
    ASSERT_TRUE(waitFor([&] { return has(u"ai-consent-switch"_s); }));
    auto *consent = find<ToggleSwitch>(u"ai-consent-switch"_s);
    EXPECT_FALSE(consent->isOn());
    tap(u"ai-consent-switch"_s);
    // Being on is not enough: the next tap needs an enabled switch too. The pointer is kept over
    // both taps, so the page must keep this same widget.
    ASSERT_TRUE(waitFor([&] { return consent->isOn() && consent->isEnabled(); }));
    tap(u"ai-consent-switch"_s);
    ASSERT_TRUE(waitFor([&] { return !consent->isOn() && consent->isEnabled(); }));
}

TEST_F(SettingsOverBackend, TheServerCardFollowsTheGatewayWithoutNamingIt)
{
    // Both variables are set before openSettings() starts the program, so its first check already
    // finds the local gateway.
    const test::ScopedEnvironment address("VELTO_SUPABASE_URL", test::LocalBackend::shared().url().toString().toUtf8());
    const test::ScopedEnvironment key("VELTO_SUPABASE_KEY", test::LocalBackend::shared().anonKey());
    openSettings();
    ASSERT_TRUE(waitFor([&] { return serverTitle() == u"서버에 연결됐어요"_s; }));

    // Listening without a port lets the system pick a free one; once closed, nothing answers there
    // and a connection fails.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const quint16 closed = probe.serverPort();
    probe.close();
    // Covers the address set above while the program runs; the retry has to pick up the new value
    // for the title to change.
    const test::ScopedEnvironment stopped("VELTO_SUPABASE_URL", "http://127.0.0.1:" + QByteArray::number(closed));
    tap(u"server-status-retry"_s);
    ASSERT_TRUE(waitFor([&] { return serverTitle() == u"서버에 연결하지 못했어요"_s; }));
    const QString detail = find<TextView>(u"server-status-detail"_s)->text();
    EXPECT_EQ(detail, u"서버에 연결할 수 없어요 (주소나 인터넷을 확인해 주세요)"_s);
    // The port stands in for the whole address: a detail that quoted the URL would contain it.
    EXPECT_FALSE(detail.contains(QString::number(closed)));
}

} // namespace
} // namespace velto
