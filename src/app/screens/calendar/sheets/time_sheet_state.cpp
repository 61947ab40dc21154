/*
 * Holds the rules for editing a time range, apart from any widget. An edit replaces the range with
 * the result of a time range function, and the preset decides how a new start is applied. Setting
 * the end by hand drops the preset, while picking a duration sets it. editedMinute() and
 * barRange() then turn the range into what the wheels and the day bar show.
 */
#include "time_sheet_state.h"

#include "models/local_time.h"

#include <algorithm>

namespace velto {

namespace {

// Matches exact lengths only: 60 minutes gives 60, while 61 or 90 gives none.
[[nodiscard]] std::optional<int> presetOf(const TimeRange &range)
{
    const qint64 minutes = range.durationMinutes();
    if (std::find(kDurationPresets.begin(), kDurationPresets.end(), minutes) == kDurationPresets.end())
        return std::nullopt;
    return static_cast<int>(minutes);
}

} // namespace

TimeSheetState TimeSheetState::open(const QDate &startDay, const QDate &endDay, std::optional<QTime> startTime,
                                    std::optional<QTime> endTime, bool focusEnd, const QDateTime &now)
{
    TimeSheetState state;
    // One missing time is enough to discard the other; the proposal then starts from the next full
    // hour on the start day.
    if (!startTime || !endTime) {
        state.range = TimeRange::fromStart(startDay, nextHourMinuteOfDay(now));
    } else {
        const QDateTime start = localWallClock(startDay, *startTime);
        const QDateTime end = localWallClock(endDay, *endTime);
        // An end equal to the start counts as not after it. With 10:00 to 09:00 on one day, only
        // the start at minute 600 is kept and fromStart() supplies the end.
        state.range =
            end > start ? TimeRange{.start = start, .end = end} : TimeRange::fromStart(startDay, minuteOfDay(start));
    }
    state.editingEnd = focusEnd;
    // Derived from the finished range, so a range that happens to last 60 minutes opens with that
    // preset chosen.
    state.preset = presetOf(state.range);
    return state;
}

void TimeSheetState::pickDuration(int minutes)
{
    range = applyDuration(range, minutes);
    preset = minutes;
}

// The preset is dropped before the end changes, since the length no longer comes from it. A start
// edit leaves the preset and passes on whether there is one.
std::optional<QString> TimeSheetState::turnWheel(int minuteOfDay)
{
    TimeRangeEdit edit;
    if (editingEnd) {
        preset.reset();
        edit = setEndMinute(range, minuteOfDay);
    } else {
        edit = setStartMinute(range, minuteOfDay, preset.has_value());
    }
    range = edit.range;
    return edit.notice;
}

void TimeSheetState::dragStart(int minuteOfDay)
{
    range = setStartMinute(range, minuteOfDay, preset.has_value()).range;
}

void TimeSheetState::dragEnd(int minuteOfDay)
{
    preset.reset();
    range = setEndMinute(range, minuteOfDay).range;
}

void TimeSheetState::dragRange(int startMinuteOfDay)
{
    // Passes true whether or not a preset is chosen, unlike dragStart(), because here the whole
    // range moves.
    range = setStartMinute(range, startMinuteOfDay, true).range;
}

void TimeSheetState::take(DragBarTarget target)
{
    editingEnd = target == DragBarTarget::end;
}

int TimeSheetState::editedMinute() const
{
    return editingEnd ? range.endMinuteOfDay() : range.startMinuteOfDay();
}

// The bar covers one day. A range from 22:00 to 01:00 on the next day gives start 1320 and end
// 1440, the minutes of a full day, and hides the end handle because the real end lies outside the
// bar.
DayBarRange TimeSheetState::barRange() const
{
    const bool sameDay = range.endDayOffset() == 0;
    return {.start = range.startMinuteOfDay(),
            .end = sameDay ? range.endMinuteOfDay() : 1440,
            .showEndHandle = sameDay,
            .startFree = preset.has_value()};
}

} // namespace velto
