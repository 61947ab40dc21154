#pragma once

#include <QDate>

#include <optional>

// How a month is laid out in weeks from Sunday, and the month grid's choice of cells and rows.
namespace velto {

// The blank days before the 1st: its weekday counted from Sunday = 0 to Saturday = 6.
[[nodiscard]] int leadingBlanks(const QDate &month);
// The week rows the month needs: 4 to 6.
[[nodiscard]] int weekRows(const QDate &month);

// The range the month view turns through.
inline const QDate calendarFirstDay{2000, 1, 1};
inline const QDate calendarLastDay{2100, 12, 31};
// Months since January 2000, the pager's index.
[[nodiscard]] int monthIndex(const QDate &day);
[[nodiscard]] QDate monthOfIndex(int index);
[[nodiscard]] int monthCount();

// The wide layout's grid draws narrow cells when a column is narrower than this.
inline constexpr double wideColumnFrom = 66;
[[nodiscard]] bool isCompactGrid(double width);

// Week rows with narrow cells.
inline constexpr int narrowRowHeight = 62;
// Wide rows without a height to fill.
inline constexpr int defaultWideRowHeight = 104;
// What the grid area keeps for the month's header and for the weekday row of wide cells.
inline constexpr double monthHeaderAllowance = 64;
inline constexpr double wideWeekdayRowHeight = 28;
inline constexpr double plainWeekdayRowHeight = 16;

// The wide cells' row height for the month in an area of `available` pixels (none: no height
// to fill).
[[nodiscard]] int wideRowHeight(std::optional<double> available, const QDate &month);

} // namespace velto
