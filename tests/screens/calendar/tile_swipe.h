#pragma once

#include "screens/calendar/day_list/event_tile.h"
#include "screens/calendar/day_list/swipe_tile.h"
#include "support/gui/pointer.h"

#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>

namespace velto::test {

// Drags the entry's tile under `root` sideways by dx in six even moves and lets it go: leftwards
// starts the entry, rightwards stops it.
inline void swipeTile(Pointer &pointer, const QWidget *root, const QString &eventId, int dx)
{
    auto *tile = findByKey<SwipeTile>(root, QStringLiteral("swipe-") + eventId);
    ASSERT_NE(tile, nullptr);
    const QPoint from = tile->tile()->rect().center();
    pointer.press(tile->tile(), from);
    for (int step = 1; step <= 6; ++step)
        pointer.moveTo(from + QPoint(dx * step / 6, 0), std::chrono::milliseconds(16));
    pointer.release(std::chrono::milliseconds(16));
}

} // namespace velto::test
