#pragma once

#include "models/micro_date_time.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QString>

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

namespace velto {

inline void PrintTo(const MicroDateTime &time, std::ostream *out)
{
    PrintTo(time.dateTime(), out);
    if (time.extraMicroseconds() != 0)
        *out << " +" << time.extraMicroseconds() << " us";
}

} // namespace velto

namespace velto::test {

// A local date-time, the way the records hold them.
[[nodiscard]] inline QDateTime at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::LocalTime);
}

} // namespace velto::test
