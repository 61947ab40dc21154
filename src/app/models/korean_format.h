#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

// Korean date and time texts. QDate::toString would give English names, so every fixed
// pattern of the program is built here.
namespace velto {

[[nodiscard]] QLocale koreanLocale();

// "월".."일" for 1 = Monday .. 7 = Sunday.
[[nodiscard]] QString koreanWeekdayLetter(int isoWeekday);

// Two-digit "HH:MM", 00 to 23.
[[nodiscard]] QString clockHHMM(int hour, int minute);

// "오전 12", "오후 7": the half of the day and the hour on a 12-hour dial, not zero-filled.
[[nodiscard]] QString koreanTwelveHour(int hour);

// "3월 7일", without the year and not zero-filled.
[[nodiscard]] QString koreanMonthDay(const QDate &date);

// "3월 7일 토요일": the month and day with the full weekday name.
[[nodiscard]] QString koreanMonthDayWeekday(const QDate &date);

} // namespace velto
