#pragma once

#include "models/nav_tab.h"
#include "state/state.h"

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

extern const state::NotifierHolder<NavTabRequest> navTabRequestProvider;

} // namespace velto
