#pragma once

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

} // namespace velto
