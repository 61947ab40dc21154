#pragma once

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>
#include <ostream>

// Qt values print readably in failure messages instead of as raw bytes.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QDate &date, std::ostream *out)
{
    *out << date.toString(Qt::ISODate).toStdString();
}

inline void PrintTo(const QDateTime &dateTime, std::ostream *out)
{
    *out << dateTime.toString(Qt::ISODateWithMs).toStdString() << (dateTime.isValid() ? "" : " (invalid)");
}

inline void PrintTo(const QColor &color, std::ostream *out)
{
    *out << color.name(QColor::HexArgb).toStdString();
}

namespace velto::test {

// A local date-time, the way the records hold them.
[[nodiscard]] inline QDateTime at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::LocalTime);
}

// The first half past the hour that the local clock skips on the day, wherever in the day the
// zone puts its gap; none in a zone without one that day.
[[nodiscard]] inline std::optional<QTime> skippedHalfHour(const QDate &day)
{
    for (int hour = 0; hour < 24; ++hour) {
        const QTime time(hour, 30);
        if (!QDateTime(day, time, Qt::LocalTime).isValid())
            return time;
    }
    return std::nullopt;
}

// The first half past the hour that the local clock shows twice on the day; none in a zone
// without one that day.
[[nodiscard]] inline std::optional<QTime> repeatedHalfHour(const QDate &day)
{
    const int before = QDateTime(day.addDays(-1), QTime(12, 0), Qt::LocalTime).offsetFromUtc();
    const int after = QDateTime(day.addDays(1), QTime(12, 0), Qt::LocalTime).offsetFromUtc();
    const auto readsBack = [&day](const QTime &time, int offset) {
        const QDateTime local = QDateTime(day, time, Qt::OffsetFromUTC, offset).toLocalTime();
        return local.date() == day && local.time() == time;
    };
    for (int hour = 0; before > after && hour < 24; ++hour) {
        const QTime time(hour, 30);
        if (readsBack(time, before) && readsBack(time, after))
            return time;
    }
    return std::nullopt;
}

} // namespace velto::test
