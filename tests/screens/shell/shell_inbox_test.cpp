#include "providers/chat/chat_state_providers.h"
#include "screens/shell/home_shell.h"
#include "screens/shell/unread_badge.h"
#include "services/prefs/preference_store.h"
#include "services/prefs/sidebar_prefs.h"
#include "support/chat_fakes.h"
#include "support/settle.h"
#include "support/temp_app_data.h"
#include "support/virtual_scheduler.h"
#include "support/wait_for_task.h"
#include "theme/theme_scope.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

// The shell's badge counts the rooms' unread messages, kept fresh by the inbox while it shows.
namespace velto {
namespace {

Conversation room(const QString &id, int unread)
{
    return Conversation{.kind = ConversationKind::dm, .id = id, .unread = unread};
}

TEST(ShellInbox, TheBadgeShowsTheUnreadTotalOfTheRoomsTheInboxKeepsFresh)
{
    test::TempAppData data;
    ASSERT_TRUE(data.isValid());
    const auto scheduler = std::make_shared<test::VirtualScheduler>();
    const auto chat = std::make_shared<test::FakeChatService>();
    chat->rooms = {room(u"a"_s, 60), room(u"b"_s, 40)};
    auto container = std::make_unique<state::Container>(
        std::vector<state::Override>{state::overrideValue(chatServiceProvider, std::shared_ptr<ChatService>(chat))},
        scheduler);
    {
        HomeShell shell(*container);
        setTheme(&shell, AppTheme::light(VeltoThemeChoice::morning, AppFont::gowunBatang));
        shell.resize(1280, 720);
        shell.show();
        test::settle(*scheduler);
        const auto *badge = shell.findChild<UnreadBadge *>(u"nav-unread-badge"_s);
        ASSERT_NE(badge, nullptr);
        EXPECT_TRUE(badge->isVisible());
        EXPECT_EQ(badge->text(), u"99+"_s);

        chat->rooms = {room(u"a"_s, 3), room(u"b"_s, 4)};
        chat->inbox.add(InboxChange{});
        test::settle(*scheduler);
        EXPECT_EQ(badge->text(), u"99+"_s) << "the refresh waits for the burst to end";
        scheduler->advance(250ms);
        test::settle(*scheduler);
        EXPECT_EQ(badge->text(), u"7"_s);
    }
    EXPECT_TRUE(chat->inbox.hasSubscribers()) << "once started, the refresh lives as long as the container";
    container.reset();
    test::settle(*scheduler);
    EXPECT_FALSE(chat->inbox.hasSubscribers());
    (void)test::waitForTask(PreferenceStore().getBool(SharedSidebarPrefs::collapsedKey.name()));
}

} // namespace
} // namespace velto
