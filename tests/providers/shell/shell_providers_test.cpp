/*
 * Checks that a requested tab can be read until it is cleared, and that the unread total is 0
 * without a chat service.
 */
#include "providers/chat/chat_state_providers.h"
#include "providers/shell/shell_providers.h"
#include "support/state_fixture.h"

namespace velto {
namespace {

using ShellProviders = test::StateTest;

TEST_F(ShellProviders, ATabRequestStaysUntilCleared)
{
    const auto container = makeContainer();
    EXPECT_FALSE(container->read(navTabRequestProvider).has_value());
    container->notifier(navTabRequestProvider).request(NavTab::friends);
    EXPECT_EQ(container->read(navTabRequestProvider), std::optional<NavTab>(NavTab::friends));
    container->notifier(navTabRequestProvider).clear();
    EXPECT_FALSE(container->read(navTabRequestProvider).has_value());
}

TEST_F(ShellProviders, WithoutAChatServiceNothingIsUnread)
{
    // The temporary container lives until the comparison is done, so no variable is needed.
    EXPECT_EQ(makeContainer()->read(unreadTotalProvider), 0);
}

} // namespace
} // namespace velto
