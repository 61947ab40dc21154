#include "shell_providers.h"

#include "base/scheduler.h"
#include "base/task_launcher.h"
#include "providers/look/background_save.h"

namespace velto {

std::optional<NavTab> NavTabRequest::build(state::Ref &)
{
    return std::nullopt;
}

void NavTabRequest::request(NavTab tab)
{
    setState(tab);
}

void NavTabRequest::clear()
{
    setState(std::nullopt);
}

const state::NotifierProvider<NavTabRequest> navTabRequestProvider =
    state::notifierProvider<NavTabRequest>("navTabRequestProvider");

const state::Provider<std::shared_ptr<SidebarPrefs>> sidebarPrefsProvider =
    state::provider<std::shared_ptr<SidebarPrefs>>("sidebarPrefsProvider",
                                                   [](state::Ref &) { return std::make_shared<SharedSidebarPrefs>(); });

bool SidebarCollapsedNotifier::build(state::Ref &ref)
{
    m_prefs = ref.read(sidebarPrefsProvider);
    // After the build: a store that answers at once must not set the state while it is built.
    container().scheduler().post([this, alive = alive()] {
        if (alive)
            launchTask(load());
    });
    return false;
}

void SidebarCollapsedNotifier::toggle()
{
    m_toggled = true;
    setState(!state());
    saveInBackground(m_prefs, state());
}

QCoro::Task<> SidebarCollapsedNotifier::load()
{
    const state::AliveToken alive = this->alive();
    const std::shared_ptr<SidebarPrefs> prefs = m_prefs;
    const bool stored = co_await prefs->load();
    // A choice the user made while the flag was loading is newer than the stored one.
    if (alive && !m_toggled)
        setState(stored);
}

const state::NotifierProvider<SidebarCollapsedNotifier> sidebarCollapsedProvider =
    state::notifierProvider<SidebarCollapsedNotifier>("sidebarCollapsedProvider", {.autoDispose = true});

} // namespace velto
