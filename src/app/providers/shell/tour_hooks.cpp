/*
 * Supplies an empty default for the tour's hooks, so readers must test for a value before calling
 * one.
 */
#include "tour_hooks.h"

namespace velto {

const state::Provider<std::optional<TourHooks>> tourHooksProvider = state::provider<std::optional<TourHooks>>(
    "tourHooksProvider", [](state::Ref &) -> std::optional<TourHooks> { return std::nullopt; });

} // namespace velto
