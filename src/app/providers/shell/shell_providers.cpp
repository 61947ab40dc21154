/*
 * Holds two pieces of the shell's state: a request for a tab, which stays set until it is cleared,
 * and the side bar's collapsed flag, which is backed by stored preferences.
 */
#include "shell_providers.h"

namespace velto {

std::optional<NavTab> NavTabRequest::build(state::Ref &)
{
    return std::nullopt;
}

void NavTabRequest::request(NavTab tab)
{
    setState(tab);
}

// After this, asking for the same tab again is once more a change from nullopt.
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
    return buildFrom(ref, sidebarPrefsProvider);
}

void SidebarCollapsedNotifier::toggle()
{
    // Flips the value in effect now, loaded or not: before the stored flag arrives, false becomes
    // true.
    store(!state());
}

const state::NotifierProvider<SidebarCollapsedNotifier> sidebarCollapsedProvider =
    state::notifierProvider<SidebarCollapsedNotifier>("sidebarCollapsedProvider", {.autoDispose = true});

} // namespace velto
