#pragma once

#include "busy_hold.h"

#include <functional>
#include <memory>
#include <optional>

namespace velto {

// A flag a screen holds while one of its actions runs, so that the action started again meanwhile
// does nothing (a double click opens one room, a second Enter sends nothing). It is held as a
// scope: the hold ends on every way out of the action, a failure of any kind and the end of the
// screen included, and a hold that outlives its flag touches nothing.
class BusyFlag
{
    struct State {
        bool set = false;
        std::function<void(bool)> changed;
    };

public:
    using Hold = BusyHold;

    // `changed` hears every change of the flag, with its new value, for as long as the flag exists.
    explicit BusyFlag(std::function<void(bool)> changed = {});

    [[nodiscard]] bool isSet() const { return m_state->set; }
    // The flag, set until the hold ends; none while it is set already.
    [[nodiscard]] std::optional<Hold> hold();
    // Ends the hold but leaves the flag set for good: a sheet whose action went through and that
    // now closes starts it no more.
    static void keepSet(Hold hold);

private:
    std::shared_ptr<State> m_state;
};

} // namespace velto
