/*
 * Opens the smaller settings pages (blocked people, notifications, help, support and the widget)
 * one at a time and checks what they show and do. Services are swapped by provider overrides
 * handed over when the container is made, so a test sets up its fakes first and then opens the
 * page. The fakes are held by shared pointers, which lets a test change or read them while the
 * page is using them. Much of the content arrives from coroutines, which is why many checks wait
 * with settleUntil.
 */
#include "data/sync_exception.h"
#include "providers/capture/capture_providers.h"
#include "providers/chat/chat_state_providers.h"
#include "providers/chat/safety_providers.h"
#include "providers/friends/birthday_providers.h"
#include "providers/friends/friend_providers.h"
#include "providers/shell/shell_providers.h"
#include "providers/shell/tour_providers.h"
#include "screens/settings/blocked_settings_body.h"
#include "screens/settings/help_settings_body.h"
#include "screens/settings/notification_settings_body.h"
#include "screens/settings/support_settings_body.h"
#include "screens/settings/widget_settings_body.h"
#include "services/safety/safety_service.h"
#include "settings_fixture.h"
#include "support/chat_fakes.h"
#include "support/fake_friend_service.h"
#include "support/memory_tour_prefs.h"
#include "widgets/buttons/toggle_switch.h"
#include "widgets/text_view.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

using namespace std::chrono_literals;

namespace velto {
namespace {

// The blocks of a user the test sets, lifted on request unless the test makes that fail.
class BlockList final : public SafetyService
{
public:
    [[nodiscard]] QCoro::Task<QList<BlockedUser>> blocks() override
    {
        // A copy: QCoro 0.8 moves out of an lvalue handed to co_return.
        co_return QList<BlockedUser>(blocked);
    }
    [[nodiscard]] QCoro::Task<> block(QString) override { co_return; }
    [[nodiscard]] QCoro::Task<> unblock(QString userId) override
    {
        // Thrown before either list is touched, so a refused request leaves the block in place and
        // records nothing.
        if (refusal)
            throw SyncException(*refusal);
        lifted.append(userId);
        // Later calls of blocks() come without this user, which is how the row can disappear from
        // a list that is fetched again.
        blocked.removeIf([&](const BlockedUser &user) { return user.userId == userId; });
        co_return;
    }
    [[nodiscard]] QCoro::Task<> reportUser(QString, ReportReason, bool, QString) override { co_return; }
    [[nodiscard]] QCoro::Task<> reportMessage(QString, ReportReason, bool, QString) override { co_return; }

    QList<BlockedUser> blocked;
    // Ids of the blocks really lifted, in order; refused requests are not among them.
    QStringList lifted;
    // While set, each unblock fails with this text, and the test expects the page to show the same
    // words.
    std::optional<QString> refusal;
};

class SettingsPages : public test::SettingsTest
{
protected:
    // Makes the container first and then the page over it, since Body takes the container in its
    // constructor. No user means signed out. Calling it twice in a test gives the second page a
    // container of its own, so provider values do not carry over.
    template <typename Body>
    Body *open(std::optional<AppUser> user, std::vector<state::Override> more = {})
    {
        useLocalStore(false);
        makeSettingsContainer(std::move(user), std::move(more));
        return show(new Body(container()));
    }

    // The key must belong to a TextView now on the page, as the result of find is used without a
    // null check.
    [[nodiscard]] QString textOf(const QString &key) const { return find<TextView>(key)->text(); }

    // Reaches a page only in the tests that override safetyServiceProvider with it.
    std::shared_ptr<BlockList> m_blocks = std::make_shared<BlockList>();
};

TEST_F(SettingsPages, BlockedSignedOutShowsOnlyTheHint)
{
    // The provider yields a null service here, so the page has to get by without one and show the
    // hint in place of the list.
    open<BlockedSettingsBody>(std::nullopt, {state::overrideWith(safetyServiceProvider, [](state::Ref &) {
                                  return std::shared_ptr<SafetyService>();
                              })});
    EXPECT_TRUE(has(u"blocked-login-hint"_s));
    EXPECT_FALSE(has(u"blocked-list"_s));
}

TEST_F(SettingsPages, BlockedListsPeopleWithTheDayAndLiftsABlockAfterAsking)
{
    m_blocks->blocked = {{u"b1"_s, QString(), QDateTime(QDate(2026, 3, 5), QTime(10, 0))},
                         {u"b2"_s, u"민지"_s, QDateTime(QDate(2026, 11, 20), QTime(9, 0))}};
    open<BlockedSettingsBody>(kUser, {state::overrideWith(safetyServiceProvider, [this](state::Ref &) {
                                  return std::shared_ptr<SafetyService>(m_blocks);
                              })});
    ASSERT_TRUE(settleUntil([&] { return has(u"blocked-b1"_s); }));
    QStringList texts;
    for (const TextView *view : find(u"blocked-b1"_s)->findChildren<TextView *>())
        texts.append(view->text());
    EXPECT_TRUE(texts.contains(u"알 수 없는 사람"_s)) << "the server gives no name to a stranger";
    EXPECT_TRUE(texts.contains(u"2026.3.5 차단"_s)) << texts.join(u" / "_s).toStdString();

    tap(u"unblock-b1"_s);
    ASSERT_TRUE(has(u"unblock-dialog"_s));
    // The dialog has its own wording for a nameless person, different from the one in the row.
    EXPECT_EQ(find(u"unblock-dialog"_s)->accessibleName(), u"이 사람 님의 차단을 풀까요?"_s);
    tap(u"unblock-cancel"_s);
    EXPECT_TRUE(m_blocks->lifted.isEmpty());
    EXPECT_EQ(messageText(), QString());

    // Set before the dialog is confirmed, so the request fails: the refusal's text appears and the
    // row of b2 stays.
    m_blocks->refusal = u"차단을 풀지 못했어요"_s;
    tap(u"unblock-b2"_s);
    tap(u"unblock-confirm"_s);
    EXPECT_EQ(messageText(), u"차단을 풀지 못했어요"_s);
    EXPECT_TRUE(has(u"blocked-b2"_s));

    // The same steps now succeed, which shows that the failed attempt did not leave the row
    // unusable.
    m_blocks->refusal.reset();
    tap(u"unblock-b2"_s);
    tap(u"unblock-confirm"_s);
    EXPECT_EQ(m_blocks->lifted, QStringList{u"b2"_s});
    EXPECT_EQ(messageText(), u"차단을 풀었어요"_s);
    // Waits for both conditions together: b2 has gone and b1 is there, so a list that is empty for
    // a moment while reloading does not pass.
    EXPECT_TRUE(settleUntil([&] { return !has(u"blocked-b2"_s) && has(u"blocked-b1"_s); }));
}

TEST_F(SettingsPages, BlockedWithNobodyShowsTheEmptyBox)
{
    open<BlockedSettingsBody>(kUser, {state::overrideWith(safetyServiceProvider, [this](state::Ref &) {
                                  return std::shared_ptr<SafetyService>(m_blocks);
                              })});
    ASSERT_TRUE(settleUntil([&] { return has(u"blocked-empty"_s); }));
}

TEST_F(SettingsPages, NotificationsShowTheOwnBirthdayOnlyWhenSignedIn)
{
    open<NotificationSettingsBody>(std::nullopt);
    EXPECT_TRUE(has(u"birthday-alert-switch"_s));
    EXPECT_FALSE(has(u"my-birthday-row"_s));
    // Read first, so the check holds whether the alert starts on or off.
    const bool before = container().read(birthdayAlertProvider);
    tap(u"birthday-alert-switch"_s);
    EXPECT_EQ(container().read(birthdayAlertProvider), !before);

    open<NotificationSettingsBody>(kUser);
    ASSERT_TRUE(settleUntil([&] { return has(u"my-birthday-row"_s); }));
    EXPECT_EQ(textOf(u"my-birthday-value"_s), u"입력하기"_s);
}

TEST_F(SettingsPages, ASavedBirthdayIsFetchedAgainAndAFailureSaysSo)
{
    open<NotificationSettingsBody>(kUser);
    ASSERT_TRUE(settleUntil([&] { return has(u"my-birthday-row"_s); }));
    tap(u"my-birthday-row"_s);
    ASSERT_TRUE(has(u"birthday-dialog"_s));
    // Confirmed without touching the dialog, so its starting value is saved: 1 January, compared
    // below as Birthday{1, 1}.
    tap(u"birthday-confirm"_s);
    ASSERT_TRUE(settleUntil([&] { return textOf(u"my-birthday-value"_s) != u"입력하기"_s; }));
    EXPECT_EQ(textOf(u"my-birthday-value"_s), (Birthday{1, 1}.label()));

    // Set only after the first save went through, so the second one is the one that fails.
    m_account->failure = std::make_exception_ptr(AuthFailure(AuthFailureKind::offline));
    tap(u"my-birthday-row"_s);
    tap(u"birthday-confirm"_s);
    EXPECT_EQ(messageText(), u"생일을 저장하지 못했어요"_s);
}

TEST_F(SettingsPages, HelpSwitchesTheToursAndReplaysATabsTour)
{
    auto prefs = std::make_shared<test::MemoryTourPrefs>();
    prefs->autoOn = false;
    // Seen steps are kept under "local" here, with no user signed in. One step of each of two tabs
    // is stored, so that the replay can be seen to clear the one and spare the other.
    prefs->stored.insert(u"local"_s, {u"calendar.new"_s, u"settings.list"_s});
    open<HelpSettingsBody>(std::nullopt, {state::overrideValue(tourPrefsProvider, std::shared_ptr<TourPrefs>(prefs))});
    // The stored "off" arrives after the page is built. A tap before that could switch from the
    // wrong state, so the test waits until the switch shows it.
    ASSERT_TRUE(settleUntil([&] { return !find(u"tour-auto-switch"_s)->findChild<ToggleSwitch *>()->isOn(); }));
    tap(u"tour-auto-switch"_s);
    EXPECT_TRUE(container().read(tourAutoProvider));
    // The provider changes at once while the save follows by itself, hence the wait for this half
    // only.
    ASSERT_TRUE(settleUntil([&] { return prefs->autoOn; })) << "saved";

    tap(u"tour-replay-calendar"_s);
    // A replay does two things: it forgets the tab's seen steps, so they can run again, and it
    // asks the shell to go to that tab.
    ASSERT_TRUE(settleUntil([&] { return !prefs->stored.value(u"local"_s).contains(u"calendar.new"_s); }));
    EXPECT_EQ(container().read(navTabRequestProvider), std::optional<NavTab>(NavTab::calendar));
    EXPECT_TRUE(prefs->stored.value(u"local"_s).contains(u"settings.list"_s)) << "other tabs' steps stay seen";
}

// A capture service that is there; the page only asks whether it is.
class PresentCapture final : public CaptureService
{
public:
    [[nodiscard]] QCoro::Task<CaptureStatus> status() override { co_return CaptureStatus{}; }
    [[nodiscard]] QCoro::Task<> setConsent(bool) override { co_return; }
    [[nodiscard]] QCoro::Task<CaptureResult> analyze(QByteArray, QDateTime) override { co_return CaptureResult{}; }
};

TEST_F(SettingsPages, HelpOffersOnlyTheToursThatCanRun)
{
    // Collects the tabs whose replay row is shown, in the order of NavTab::values(), which the
    // expected lists must follow. A row has to exist for every tab, even a hidden one, since
    // find's result is used unchecked; isVisibleTo then tells the hidden ones apart.
    const auto offered = [&] {
        QStringList tabs;
        for (const NavTab tab : NavTab::values()) {
            if (find(u"tour-replay-"_s + NavTab(tab).name())->isVisibleTo(m_window.get()))
                tabs.append(NavTab(tab).name());
        }
        return tabs;
    };
    open<HelpSettingsBody>(std::nullopt);
    EXPECT_EQ(offered(), (QStringList{u"calendar"_s, u"settings"_s}))
        << "without a backend the other tabs show their notices, which no step points at";

    // With a user and the three services present, friends, capture and social join the two tabs
    // that were offered without them.
    open<HelpSettingsBody>(
        kUser, {state::overrideValue(friendServiceProvider,
                                     std::shared_ptr<FriendService>(std::make_shared<test::FakeFriendService>())),
                state::overrideValue(chatServiceProvider,
                                     std::shared_ptr<ChatService>(std::make_shared<test::FakeChatService>())),
                state::overrideValue(captureServiceProvider,
                                     std::shared_ptr<CaptureService>(std::make_shared<PresentCapture>()))});
    EXPECT_EQ(offered(), (QStringList{u"calendar"_s, u"friends"_s, u"capture"_s, u"social"_s, u"settings"_s}));
}

TEST_F(SettingsPages, SupportCopiesTheAccountNumberOrSaysThereIsNone)
{
    useLocalStore(false);
    makeSettingsContainer(std::nullopt);
    show(new SupportSettingsBody(SupportAccount{u"벨토은행"_s, u"벨토"_s, u"123-456-7890"_s}));
    // Emptied first, so that text left from before cannot pass for the copied number.
    QGuiApplication::clipboard()->clear();
    tap(u"support-copy"_s);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"123-456-7890"_s);
    EXPECT_EQ(messageText(), u"계좌번호를 복사했어요"_s);

    // An account without any details: the page shows its notice and offers no copy button.
    show(new SupportSettingsBody(SupportAccount{}));
    EXPECT_TRUE(has(u"support-missing"_s));
    EXPECT_FALSE(has(u"support-copy"_s));
}

TEST_F(SettingsPages, TheWidgetPageSaysWhereTheWidgetIs)
{
    makeSettingsContainer(std::nullopt);
    show(new WidgetSettingsBody);
    EXPECT_EQ(textOf(u"widget-unsupported"_s),
              u"바탕화면 위젯은 지금 맥에서 쓸 수 있어요.\n윈도우·갤럭시·아이폰 위젯은 준비하고 있어요."_s);
}

} // namespace
} // namespace velto
