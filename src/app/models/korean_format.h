#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringView>
#include <QTime>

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

// A date or time written with one of the fixed patterns of ko_KR as the screens' texts give them
// ("M월 d일 EEEE", "M월 d일 (E)", "yyyy년 M월 d일", "a h:mm", "h:mm"): "EEEE" is the weekday's
// name, "E" its letter, "a" the half of the day, "h" the hour on a 12-hour dial with or without
// "a"; quoted text stays as it is.
[[nodiscard]] QString koreanDateTime(const QDateTime &moment, QStringView pattern);
[[nodiscard]] QString koreanDate(const QDate &date, QStringView pattern);
[[nodiscard]] QString koreanTime(const QTime &time, QStringView pattern);

// Such a pattern in QLocale's letters for a moment at `hour` (0 to 23): "EEEE" → "dddd", "E" to
// "EEE" → "ddd", "a" → "AP", and "h" the 12-hour dial's number of that hour written out, since Qt
// reads "h" as 0 to 23 unless "AP" stands beside it.
[[nodiscard]] QString qtDatePattern(QStringView pattern, int hour);

} // namespace velto
