#pragma once

#include "state/state.h"

#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

namespace velto {

// What the settings' help page asks of the guided tour. The tour puts its own into
// tourHooksProvider; until it does, the page offers nothing of it.
struct TourHooks {
    // Whether a tab's tour starts by itself when the tab is first shown, and turning that on or off.
    std::function<bool()> autoEnabled;
    std::function<void(bool on)> setAutoEnabled;
    // Forgets which steps of the tab's tour were seen and marks the tour for one replay.
    std::function<QCoro::Task<>(QString screenKey)> replay;
    // Starts the tab's tour now when it is due, whether or not tours start by themselves.
    std::function<void(QString screenKey)> maybeStart;
};

// None until the guided tour fills it in.
extern const state::Provider<std::optional<TourHooks>> tourHooksProvider;

} // namespace velto
