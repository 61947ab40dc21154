#pragma once

#include "providers/shell/tour_providers.h"
#include "state/state.h"
#include "support/memory_tour_prefs.h"

#include <memory>

namespace velto::test {

// Guided tours that never start by themselves, for tests of the screens a tour would cover: the
// switch is off in prefs of their own, so no store is read or written either.
[[nodiscard]] inline state::Override withoutAutomaticTours()
{
    return state::overrideWith(tourPrefsProvider, [](state::Ref &) -> std::shared_ptr<TourPrefs> {
        auto prefs = std::make_shared<MemoryTourPrefs>();
        prefs->autoOn = false;
        return prefs;
    });
}

} // namespace velto::test
