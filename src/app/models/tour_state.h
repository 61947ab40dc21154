#pragma once

#include "tour_step.h"

#include <QList>
#include <QString>

#include <optional>

namespace velto {

// The guided tour on screen, or none: the tab whose tour runs, the steps of this showing (a part of
// the tab's steps, in their order) and the one shown now. A value; every move makes a new one.
struct TourState {
    std::optional<QString> screen;
    QList<TourStep> steps;
    int index = 0;
    // The user had seen some of the tab's steps and this showing holds only the others.
    bool onlyNew = false;

    [[nodiscard]] bool active() const { return screen.has_value() && !steps.isEmpty(); }
    [[nodiscard]] std::optional<TourStep> step() const
    {
        return active() ? std::optional<TourStep>(steps.at(index)) : std::nullopt;
    }
    [[nodiscard]] bool isLast() const { return index >= steps.size() - 1; }
    [[nodiscard]] TourState at(int i) const
    {
        TourState moved = *this;
        moved.index = i;
        return moved;
    }

    friend bool operator==(const TourState &, const TourState &) = default;
};

} // namespace velto
