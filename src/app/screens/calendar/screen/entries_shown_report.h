#pragma once

class QWidget;

namespace velto {

// Set to anything, it makes the calendar print a prefix below and the monotonic clock in nanoseconds
// on a line of its own once its first day cell is drawn, and again once a day cell holding entries
// is. The start-up benchmark reads them.
inline constexpr char kEntriesShownVariable[] = "VELTO_REPORT_ENTRIES_SHOWN";
inline constexpr char kCalendarDrawnPrefix[] = "calendar-drawn ";
inline constexpr char kEntriesShownPrefix[] = "entries-shown ";

// Watches the calendar for those paints when the variable is set; does nothing otherwise.
void reportEntriesShown(QWidget &calendar);

} // namespace velto
