#pragma once

#include "memory_sidebar_prefs.h"
#include "providers/chat/chat_state_providers.h"
#include "providers/shell/shell_providers.h"
#include "screens/shell/home_shell.h"
#include "support/quiet_tours.h"
#include "support/settle.h"
#include "support/state_fixture.h"
#include "theme/theme_scope.h"

#include <gtest/gtest.h>

#include <memory>

namespace velto::test {

// A home shell in its own window over a fresh state graph, with the unread count and the stored
// side bar flag in the test's hands.
class ShellTest : public ::testing::Test
{
protected:
    static inline const auto unreadCell = state::notifierProvider<test::Cell<int>>("unread");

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

    void closeShells()
    {
        m_shells.clear();
        settleEvents();
    }

    void setUnread(int count)
    {
        m_container->notifier(unreadCell).setState(count);
        settleEvents();
    }

    std::shared_ptr<MemorySidebarPrefs> m_sidebarPrefs = std::make_shared<MemorySidebarPrefs>();
    std::unique_ptr<state::Container> m_container = std::make_unique<state::Container>(std::vector<state::Override>{
        withoutAutomaticTours(),
        state::overrideWith(unreadTotalProvider, [](state::Ref &ref) { return ref.watch(unreadCell); }),
        state::overrideWith(sidebarPrefsProvider,
                            [this](state::Ref &) -> std::shared_ptr<SidebarPrefs> { return m_sidebarPrefs; })});
    std::vector<std::unique_ptr<HomeShell>> m_shells;
};

} // namespace velto::test
