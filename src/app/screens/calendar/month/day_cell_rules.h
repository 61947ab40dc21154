#pragma once

#include "models/event.h"

#include <QDate>
#include <QList>
#include <QString>

// The measures and texts of the month grid's day cells, apart from the drawing so that each rule
// can be checked on its own.
namespace velto {

// "2025-3-7": the day cells' keys write the date without zero padding, unlike dayKey.
[[nodiscard]] QString unpaddedDayKey(const QDate &day);

// How many of a day's entries are done.
struct DoneCount {
    int done = 0;
    int total = 0;

    [[nodiscard]] double progress() const { return total == 0 ? 0 : static_cast<double>(done) / total; }
    [[nodiscard]] bool allDone() const { return total > 0 && done >= total; }
};

[[nodiscard]] DoneCount doneCountOf(const QList<Event> &events);

// A wide cell narrower than this draws its compact form.
inline constexpr double wideCellCompactBelow = 84;
// A top row at least this wide shows the done count or the all-done check after the ring.
inline constexpr double wideCountFrom = 90;

[[nodiscard]] constexpr bool isCompactWideCell(double width)
{
    return width < wideCellCompactBelow;
}
[[nodiscard]] constexpr bool showsDoneCount(double topRowWidth)
{
    return topRowWidth >= wideCountFrom;
}

// How many chips a wide cell's chip area of height `height` holds for `entries` entries, and how
// many entries the more line then counts (0: no line).
struct ChipFit {
    int shown = 0;
    int hidden = 0;

    friend bool operator==(const ChipFit &, const ChipFit &) = default;
};

inline constexpr int maxChips = 3;
inline constexpr double chipHeight = 22;
// A chip and the gap above it.
inline constexpr double chipStep = 24;
// Kept free for the more line while entries stay hidden.
inline constexpr double moreLineRoom = 18;

[[nodiscard]] ChipFit fitChips(double height, int entries);

// "+2개 더"
[[nodiscard]] QString moreLineText(int hidden);

// The side of a narrow cell's square for the width offered to it.
[[nodiscard]] double narrowCellSide(double offeredWidth);
inline constexpr double narrowCellFullSide = 38;

// Which look a free-day cell takes; the first rule that applies decides.
enum class FreeCellLook { past, selectedFree, selected, today, free, plain };

[[nodiscard]] constexpr FreeCellLook freeCellLook(bool past, bool selected, bool free, bool today)
{
    if (past)
        return FreeCellLook::past;
    if (selected)
        return free ? FreeCellLook::selectedFree : FreeCellLook::selected;
    if (today)
        return FreeCellLook::today;
    return free ? FreeCellLook::free : FreeCellLook::plain;
}

} // namespace velto
