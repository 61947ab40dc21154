/*
 * Shows the social tab over fakes, so a test decides which rooms, plans, friends and failures it
 * meets. A test fills the fakes first and then calls open(), which builds a new container around
 * them and shows the tab. The fakes are shared with the container, so they can still be changed
 * afterwards, but lists the tab has already read change only when they are read again. dm() and
 * group() build rooms with ids derived from their arguments, which lets a test tie friends,
 * entries and plans to a room.
 */
#pragma once

#include "providers/account/account_providers.h"
#include "providers/chat/chat_prefs_providers.h"
#include "providers/chat/chat_state_providers.h"
#include "providers/chat/safety_providers.h"
#include "providers/friends/friend_color_providers.h"
#include "providers/friends/friend_providers.h"
#include "screens/social/tab/social_tab.h"
#include "support/chat_fakes.h"
#include "support/fake_friend_service.h"
#include "support/fixed_now.h"
#include "support/friend_records.h"
#include "support/gui/screen_fixture.h"
#include "support/temp_app_data.h"
#include "support/test_values.h"

#include <QString>

#include <memory>

namespace velto::test {

// The social tab of the user "me" over a chat, safety and friend service whose answers the test
// sets, on 7 March 2026 at 12:30.
class SocialTabTest : public ScreenTest
{
protected:
    void open(QSize size = {1280, 720}, const AppTheme &theme = lightTheme())
    {
        // The old window goes first, because its widgets use the container that the next line
        // replaces. This lets a test call open() more than once.
        m_window.reset();
        makeContainer({state::overrideWith(chatServiceProvider,
                                           [this](state::Ref &) -> std::shared_ptr<ChatService> { return chat; }),
                       state::overrideValue(safetyServiceProvider, std::shared_ptr<SafetyService>(safety)),
                       state::overrideValue(chatPrefsProvider, std::shared_ptr<ChatPrefs>(prefs)),
                       state::overrideValue(friendServiceProvider, std::shared_ptr<FriendService>(friends)),
                       state::overrideValue(friendColorPrefsProvider, nullptr),
                       state::overrideValue(signedInUserIdProvider, std::optional<QString>(QStringLiteral("me")))});
        show(new SocialTab(container()), size, theme);
        settle();
    }

    // The other person's id is "u-" plus the room's id: room d1 is with u-d1. Entries stored in
    // friends->events under that id belong to this room's person, who is also the sender of the
    // last message.
    [[nodiscard]] static Conversation dm(const QString &id, const QString &name, const QDateTime &lastAt,
                                         const QString &body = QStringLiteral("내일 봐"), int unread = 0)
    {
        return Conversation{.kind = ConversationKind::dm,
                            .id = id,
                            .otherId = QStringLiteral("u-") + id,
                            .name = name,
                            .canSend = true,
                            .unread = unread,
                            .lastBody = body,
                            .lastAt = MicroDateTime(lastAt),
                            .lastSenderId = QStringLiteral("u-") + id};
    }

    // Member ids are made from the nicknames in the same order, 도윤 becoming u-도윤, so nicknames
    // within a group must differ. The first member is the last sender; value(0) gives an empty id
    // for a group without members instead of failing.
    [[nodiscard]] static Conversation group(const QString &id, const QString &name, const QStringList &nicknames,
                                            const QDateTime &lastAt, int unread = 0)
    {
        QStringList ids;
        for (const QString &nickname : nicknames)
            ids.append(QStringLiteral("u-") + nickname);
        return Conversation{.kind = ConversationKind::group,
                            .title = name,
                            .memberNicknames = nicknames,
                            .id = id,
                            .memberIds = ids,
                            .name = name,
                            .canSend = true,
                            .unread = unread,
                            .lastBody = QStringLiteral("좋아요"),
                            .lastAt = MicroDateTime(lastAt),
                            .lastSenderId = ids.value(0)};
    }

    // The fakes exist from the start of the fixture, so they can be filled before open().
    std::shared_ptr<FakeChatService> chat = std::make_shared<FakeChatService>();
    std::shared_ptr<FakeSafetyService> safety = std::make_shared<FakeSafetyService>();
    std::shared_ptr<FakeChatPrefs> prefs = std::make_shared<FakeChatPrefs>();
    std::shared_ptr<FakeFriendService> friends = std::make_shared<FakeFriendService>();
    // Times in a test are read against this moment: an hour-long entry started at 12:05 is
    // running, and a message from the evening of 6 March is from yesterday.
    FixedNow m_now{at(2026, 3, 7, 12, 30)};
    // A chat room a test opens reads the local store and the chat look.
    TempAppData m_data;
};

} // namespace velto::test
