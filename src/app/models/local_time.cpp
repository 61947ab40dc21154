#include "local_time.h"

namespace velto {

namespace {
constexpr qint64 kMinutesPerDay = 1440;
} // namespace

QDateTime localDateTime(const QDate &date, qint64 minutes)
{
    // Floor division, so negative minutes land on the days before.
    const qint64 days = minutes >= 0 ? minutes / kMinutesPerDay : -((-minutes + kMinutesPerDay - 1) / kMinutesPerDay);
    const int minuteOfDay = static_cast<int>(minutes - days * kMinutesPerDay);
    return localWallClock(date.addDays(days), QTime(minuteOfDay / 60, minuteOfDay % 60));
}

QDateTime localWallClock(const QDate &date, const QTime &time)
{
    const QDateTime local(date, time, Qt::LocalTime);
    if (local.isValid())
        return local;
    // Qt leaves a time inside a spring-forward gap invalid; read it with the offset in force
    // before the gap, which lands the same distance past the gap's end.
    const int offsetBefore = QDateTime(date.addDays(-1), time, Qt::LocalTime).offsetFromUtc();
    return QDateTime(date, time, Qt::OffsetFromUTC, offsetBefore).toLocalTime();
}

int minuteOfDay(const QDateTime &dateTime)
{
    return dateTime.time().hour() * 60 + dateTime.time().minute();
}

} // namespace velto
