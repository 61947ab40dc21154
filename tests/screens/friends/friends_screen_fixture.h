#pragma once

#include "providers/account/account_providers.h"
#include "providers/chat/chat_state_providers.h"
#include "providers/chat/safety_providers.h"
#include "providers/friends/friend_color_providers.h"
#include "providers/friends/friend_providers.h"
#include "providers/photos/photo_providers.h"
#include "screens/friends/friends_tab.h"
#include "support/chat_fakes.h"
#include "support/fake_friend_service.h"
#include "support/fixed_now.h"
#include "support/friend_records.h"
#include "support/gui/screen_fixture.h"
#include "support/recording_sharers.h"
#include "support/temp_app_data.h"
#include "support/test_values.h"

#include <memory>

namespace velto::test {

// The friends tab over a friend service, a chat service and a safety service whose answers the
// test sets, for the user "나" with the code TOVAK-ME00, on 7 March 2026 at 12:30.
class FriendsScreenTest : public ScreenTest
{
protected:
    void open(QSize size = {1280, 720}, const AppTheme &theme = lightTheme())
    {
        makeContainer({state::overrideWith(friendServiceProvider,
                                           [this](state::Ref &) -> std::shared_ptr<FriendService> { return service; }),
                       state::overrideValue(profileProvider, profile),
                       state::overrideValue(friendColorPrefsProvider, nullptr),
                       state::overrideValue(chatServiceProvider, std::shared_ptr<ChatService>(chat)),
                       state::overrideValue(safetyServiceProvider, std::shared_ptr<SafetyService>(safety)),
                       state::overrideValue(textSharerProvider, std::shared_ptr<TextSharer>(sharer))});
        show(new FriendsTab(container()), size, theme);
    }

    std::shared_ptr<FakeFriendService> service = std::make_shared<FakeFriendService>();
    std::shared_ptr<FakeChatService> chat = std::make_shared<FakeChatService>();
    std::shared_ptr<FakeSafetyService> safety = std::make_shared<FakeSafetyService>();
    std::shared_ptr<RecordingTextSharer> sharer = std::make_shared<RecordingTextSharer>();
    state::AsyncValue<std::optional<Profile>> profile = state::AsyncValue<std::optional<Profile>>::data(
        Profile{.nickname = QStringLiteral("나"), .friendCode = QStringLiteral("TOVAK-ME00")});
    FixedNow m_now{at(2026, 3, 7, 12, 30)};
    // The chat room a test opens reads the local store and the chat look.
    TempAppData m_data;
};

} // namespace velto::test
