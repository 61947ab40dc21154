#include "providers/chat/safety_providers.h"
#include "screens/settings/settings_category.h"
#include "screens/settings/settings_screen.h"
#include "services/safety/safety_service.h"
#include "settings_fixture.h"
#include "support/chat_fakes.h"
#include "support/gui/render_file.h"
#include "support/gui/render_look.h"
#include "support/long_texts.h"
#include "widgets/text_view.h"

#include <QScrollArea>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using SettingsRenderBesideTheSideBar = test::SettingsTest;

// The settings hub and every page, wide (two panes) and narrow, light and dark, for a person to
// look at.
class SettingsRender : public test::SettingsTest, public ::testing::WithParamInterface<test::RenderLook>
{
protected:
    SettingsScreen *openHub(std::optional<AppUser> user = kUser, std::vector<state::Override> more = {})
    {
        useLocalStore(false);
        makeSettingsContainer(std::move(user), std::move(more));
        return show(new SettingsScreen(container()), GetParam().size, themeFor(GetParam()));
    }

    [[nodiscard]] QString suffix() const { return GetParam().suffix(); }
    [[nodiscard]] bool wide() const { return GetParam().size.width() >= SettingsScreen::twoPanesFrom; }
};

TEST_P(SettingsRender, TheHub)
{
    openHub();
    render(u"settings-hub"_s + suffix());
    EXPECT_TRUE(has(u"account-card"_s));
}

TEST_P(SettingsRender, TheHubWithTheLongestNameAndNobodySignedIn)
{
    m_account->profile.nickname = test::longTexts::nickname;
    openHub(AppUser{.id = u"u2"_s, .email = u"a.very.long.address.of.someone@mail.example.com"_s});
    render(u"settings-hub-long"_s + suffix());
    EXPECT_FALSE(find<TextView>(u"account-nickname"_s)->isCut());

    openHub(std::nullopt);
    render(u"settings-hub-signed-out"_s + suffix());
}

TEST_P(SettingsRender, EveryPage)
{
    for (const SettingsCategory &category : settingsCategories()) {
        openHub();
        tap(u"settings-"_s + category.id);
        const QString page = wide() ? u"settings-detail-"_s + category.id : u"settings-page-"_s + category.id;
        ASSERT_TRUE(has(page)) << page.toStdString();
        render(u"settings-"_s + category.id + suffix());
    }
}

// The chat look's targets, the dark preset for others' bubbles chosen: the notice that their ink
// turned light stands under the colours.
TEST_P(SettingsRender, TheChatLookWithItsInkNotice)
{
    openHub();
    tap(u"settings-chat"_s);
    tap(u"chat-tab-theirs"_s);
    tap(u"chat-theirs-ff3a3a3a"_s);
    settle();
    ASSERT_TRUE(has(u"chat-ink-notice"_s));
    render(u"settings-chat-notice"_s + suffix());
}

// Without a configured backend: the server card's hint, whole at every width.
TEST_P(SettingsRender, TheServerCardWithoutABackend)
{
    m_checker->status = {ServerStatusKind::notConfigured, {}};
    openHub(std::nullopt);
    QWidget *card = find(u"server-status-card"_s);
    ASSERT_NE(card, nullptr);
    for (QWidget *outer = card->parentWidget(); outer != nullptr; outer = outer->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(outer))
            area->ensureWidgetVisible(card);
    }
    settle();
    render(u"settings-server-not-configured"_s + suffix());
    EXPECT_FALSE(find<TextView>(u"server-status-detail"_s)->isCut());
}

// The blocked-users list with someone the server does not name to the user, beside someone it does.
TEST_P(SettingsRender, TheBlockedListWithSomeoneUnknown)
{
    auto safety = std::make_shared<test::FakeSafetyService>();
    safety->blocked = {{u"b1"_s, test::longTexts::nickname, QDateTime(QDate(2026, 3, 5), QTime(10, 0))},
                       {u"b2"_s, QString(), QDateTime(QDate(2026, 11, 20), QTime(9, 0))}};
    openHub(kUser, {state::overrideValue(safetyServiceProvider, std::shared_ptr<SafetyService>(safety))});
    tap(u"settings-blocked"_s);
    ASSERT_TRUE(settleUntil([&] { return has(u"blocked-b2"_s); }));
    render(u"settings-blocked-list"_s + suffix());
    QStringList names;
    for (const TextView *view : find(u"blocked-b2"_s)->findChildren<TextView *>())
        names.append(view->text());
    EXPECT_TRUE(names.contains(u"알 수 없는 사람"_s)) << names.join(u" / "_s).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Looks, SettingsRender, test::everyRenderLook());

// The notifications pane at 860 px beside the home shell's side bar, where its switch's subtitle
// wraps: the screen alone, as it stands beside the bar.
TEST_F(SettingsRenderBesideTheSideBar, TheNotificationsPaneAt860)
{
    for (const bool dark : {false, true}) {
        const test::RenderLook look{{860, 720}, dark};
        SettingsScreen *hub = showHubInShellRoom(look.size, look.theme());
        tap(u"settings-notifications"_s);
        ASSERT_TRUE(has(u"settings-detail-notifications"_s));
        settle();
        test::saveRender(hub->grab().toImage(), u"settings-notifications"_s + look.suffix());
    }
}

} // namespace
} // namespace velto
