#pragma once

#include "providers/account/account_providers.h"
#include "providers/chat/chat_prefs_providers.h"
#include "providers/chat/chat_state_providers.h"
#include "providers/chat/safety_providers.h"
#include "support/chat_fakes.h"
#include "support/state_fixture.h"

#include <QHash>

#include <memory>
#include <optional>

namespace velto::test {

// Who is signed in, moved by the test.
extern const state::NotifierProvider<Cell<std::optional<QString>>> signedInCell;

// A graph whose signed-in user the test chooses, with a fake chat and safety service of its own
// for every user and the choices kept in memory.
class ChatProviderTest : public StateTest
{
protected:
    [[nodiscard]] std::unique_ptr<state::Container> makeChatContainer(std::vector<state::Override> more = {});

    void signIn(state::Container &container, const QString &userId)
    {
        set(container, signedInCell, std::optional<QString>(userId));
        settle();
    }
    void signOut(state::Container &container)
    {
        set(container, signedInCell, std::optional<QString>());
        settle();
    }

    [[nodiscard]] FakeChatService &chatOf(const QString &userId) { return *chats[userId]; }
    [[nodiscard]] FakeSafetyService &safetyOf(const QString &userId) { return *safeties[userId]; }

    QHash<QString, std::shared_ptr<FakeChatService>> chats{{QStringLiteral("A"), std::make_shared<FakeChatService>()},
                                                           {QStringLiteral("B"), std::make_shared<FakeChatService>()}};
    QHash<QString, std::shared_ptr<FakeSafetyService>> safeties{
        {QStringLiteral("A"), std::make_shared<FakeSafetyService>()},
        {QStringLiteral("B"), std::make_shared<FakeSafetyService>()}};
    std::shared_ptr<FakeChatPrefs> prefs = std::make_shared<FakeChatPrefs>();
};

} // namespace velto::test
