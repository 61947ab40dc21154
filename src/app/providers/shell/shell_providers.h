#pragma once

#include "models/nav_tab.h"
#include "providers/look/stored_setting_notifier.h"
#include "services/prefs/sidebar_prefs.h"
#include "state/state.h"

#include <memory>
#include <optional>

namespace velto {

// A screen's wish that the home shell show another tab; the shell takes it and clears it.
class NavTabRequest final : public state::Notifier<std::optional<NavTab>>
{
public:
    std::optional<NavTab> build(state::Ref &ref) override;
    void request(NavTab tab);
    void clear();
};

extern const state::NotifierProvider<NavTabRequest> navTabRequestProvider;

extern const state::Provider<std::shared_ptr<SidebarPrefs>> sidebarPrefsProvider;

// Whether the side bar is collapsed: false until the stored flag is loaded, then the stored flag,
// unless the user toggled it meanwhile. Dropped with the shell that watches it, so the next shell
// loads the flag again.
class SidebarCollapsedNotifier final : public StoredSettingNotifier<bool, SidebarPrefs>
{
public:
    bool build(state::Ref &ref) override;
    // Takes effect at once and is saved without waiting.
    void toggle();
};

extern const state::NotifierProvider<SidebarCollapsedNotifier> sidebarCollapsedProvider;

} // namespace velto
