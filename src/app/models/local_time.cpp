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
    const QDate day = date.addDays(days);
    const QTime time(minuteOfDay / 60, minuteOfDay % 60);
    const QDateTime local(day, time, Qt::LocalTime);
    if (local.isValid())
        return local;
    // Qt leaves a time inside a spring-forward gap invalid; read it with the offset in force
    // before the gap, which lands the same distance past the gap's end.
    const int offsetBefore = QDateTime(day.addDays(-1), time, Qt::LocalTime).offsetFromUtc();
    return QDateTime(day, time, Qt::OffsetFromUTC, offsetBefore).toLocalTime();
}

int minuteOfDay(const QDateTime &dateTime)
{
    return dateTime.time().hour() * 60 + dateTime.time().minute();
}

} // namespace velto
