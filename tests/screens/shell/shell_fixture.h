#pragma once

#include "providers/chat/chat_state_providers.h"
#include "screens/shell/home_shell.h"
#include "services/prefs/preference_store.h"
#include "support/settle.h"
#include "support/state_fixture.h"
#include "support/temp_app_data.h"
#include "support/wait_for_task.h"
#include "theme/theme_scope.h"

#include <gtest/gtest.h>

#include <memory>

namespace velto::test {

// A home shell in its own window over a fresh state graph, with the unread count in the test's
// hands and the preferences in a temporary folder.
class ShellTest : public ::testing::Test
{
protected:
    static inline const auto unreadCell = state::notifierProvider<test::Cell<int>>("unread");

    void SetUp() override { ASSERT_TRUE(m_data.isValid()); }
    // Writes nobody waited for land before the temporary folder goes: the store runs its jobs in
    // order, so a read behind them waits for all of them.
    void TearDown() override { (void)waitForTask(PreferenceStore().getBool(HomeShell::collapsedKey)); }

    [[nodiscard]] HomeShell &openShell(QSize size)
    {
        m_shells.push_back(std::make_unique<HomeShell>(*m_container));
        HomeShell &shell = *m_shells.back();
        setTheme(&shell, AppTheme::light(VeltoThemeChoice::morning, AppFont::gowunBatang));
        shell.resize(size);
        shell.show();
        settleEvents();
        return shell;
    }

    void setUnread(int count)
    {
        m_container->notifier(unreadCell).setState(count);
        settleEvents();
    }

    TempAppData m_data;
    std::unique_ptr<state::Container> m_container = std::make_unique<state::Container>(std::vector<state::Override>{
        state::overrideWith(unreadTotalProvider, [](state::Ref &ref) { return ref.watch(unreadCell); })});
    std::vector<std::unique_ptr<HomeShell>> m_shells;
};

} // namespace velto::test
