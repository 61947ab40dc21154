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
    const int offsetBefore = QDateTime(date.addDays(-1), time, Qt::LocalTime).offsetFromUtc();
    if (local.isValid() && local.offsetFromUtc() == offsetBefore)
        return local;
    // Read with the offset in force the day before, the time lands as far past a spring-forward
    // gap as it lies inside it (Qt leaves it invalid), and a time shown twice is read the first
    // time (Qt picks either reading, depending on what the C library converted last).
    const QDateTime before = QDateTime(date, time, Qt::OffsetFromUTC, offsetBefore).toLocalTime();
    if (!local.isValid() || (before.date() == date && before.time() == time))
        return before;
    // The clock changed earlier in the day and shows the time once.
    return local;
}

QDateTime dayStart(const QDate &date)
{
    return localWallClock(date, QTime(0, 0));
}

int minuteOfDay(const QDateTime &dateTime)
{
    return dateTime.time().hour() * 60 + dateTime.time().minute();
}

} // namespace velto
