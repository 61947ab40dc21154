#pragma once

#include "models/time_range.h"
#include "widgets/time/day_bar_logic.h"

#include <QDateTime>
#include <QTime>

#include <array>
#include <optional>

namespace velto {

// The lengths the time sheet offers as presets, in minutes.
inline constexpr std::array<int, 4> kDurationPresets{30, 60, 120, 180};

// What the time sheet edits: the range, which of its ends the wheels move and the chosen preset.
// Every edit keeps the start on its own day; the end may run into later days.
struct TimeSheetState {
    TimeRange range;
    bool editingEnd = false;
    std::optional<int> preset;

    // Without both times the range is the next full hour on the start day, for an hour; an end not
    // after the start becomes the start plus an hour.
    [[nodiscard]] static TimeSheetState open(const QDate &startDay, const QDate &endDay, std::optional<QTime> startTime,
                                             std::optional<QTime> endTime, bool focusEnd, const QDateTime &now);

    void pickDuration(int minutes);
    // The wheels moved the edited end; the notice when the end had to be moved.
    [[nodiscard]] std::optional<QString> turnWheel(int minuteOfDay);
    void dragStart(int minuteOfDay);
    void dragEnd(int minuteOfDay);
    void dragRange(int startMinuteOfDay);
    void take(DragBarTarget target);

    [[nodiscard]] int editedMinute() const;
    [[nodiscard]] DayBarRange barRange() const;
};

} // namespace velto
