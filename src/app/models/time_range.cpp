/*
 * Edits a start and an end as wall-clock minutes on their own dates and writes lengths as text.
 * Each edit returns a new range; when the end would not come after the start, it is set one hour
 * after it and the result carries a notice.
 */
#include "time_range.h"

#include "local_time.h"

#include <QStringList>

#include <array>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace velto {

std::function<QDateTime()> veltoNow = [] { return QDateTime::currentDateTime(); };

namespace {

// Wall-clock minutes later, counted from the whole minute: seconds are dropped.
QDateTime addMinutes(const QDateTime &dateTime, qint64 minutes)
{
    // 23:30 plus 60 asks for minute 1470 of the start's date, so this relies on localDateTime to
    // carry the excess into the next day.
    return localDateTime(dateTime.date(), minuteOfDay(dateTime) + minutes);
}

TimeRangeEdit endMovedToOneHour(const QDateTime &start)
{
    return {.range = {.start = start, .end = addMinutes(start, 60)}, .notice = kEndMovedNotice};
}

} // namespace

int TimeRange::startMinuteOfDay() const
{
    return minuteOfDay(start);
}

int TimeRange::endMinuteOfDay() const
{
    return minuteOfDay(end);
}

qint64 TimeRange::durationMinutes() const
{
    return start.msecsTo(end) / 60000;
}

qint64 TimeRange::endDayOffset() const
{
    // Counts dates, not hours: 23:00 to 01:00 gives 1.
    return start.date().daysTo(end.date());
}

TimeRange TimeRange::fromStart(const QDate &day, int minuteOfDay)
{
    const QDateTime start = localDateTime(day, minuteOfDay);
    return {.start = start, .end = addMinutes(start, 60)};
}

int nextHourMinuteOfDay(const QDateTime &now)
{
    // 14:20 gives 15 * 60 = 900; at 23:05 the hour 24 wraps to 0.
    return (now.time().hour() + 1) % 24 * 60;
}

TimeRangeEdit setStartMinute(const TimeRange &range, int minuteOfDay, bool keepDuration)
{
    const QDateTime start = localDateTime(range.start.date(), minuteOfDay);
    // 10:00 to 11:30 with the start moved to 14:00 ends at 15:30, without a notice.
    if (keepDuration)
        return {.range = {.start = start, .end = addMinutes(start, range.durationMinutes())}};
    // An end equal to the start counts as too early: 10:00 to 11:00 with the start moved to 11:00
    // becomes 11:00 to 12:00.
    if (range.end > start)
        return {.range = {.start = start, .end = range.end}};
    return endMovedToOneHour(start);
}

TimeRangeEdit setEndMinute(const TimeRange &range, int minuteOfDay)
{
    const QDateTime end = localDateTime(range.end.date(), minuteOfDay);
    if (end > range.start)
        return {.range = {.start = range.start, .end = end}};
    return endMovedToOneHour(range.start);
}

TimeRange applyDuration(const TimeRange &range, qint64 minutes)
{
    return {.start = range.start, .end = addMinutes(range.start, minutes)};
}

QString durationLabel(qint64 minutes)
{
    if (minutes < 1)
        return u"0분"_s;
    // 1501 minutes split into 1, 1 and 1; 1440 leaves zeros, which are skipped, so only the days
    // are written.
    const std::array<std::pair<qint64, QString>, 3> parts{{
        {minutes / 1440, u"일"_s},
        {minutes % 1440 / 60, u"시간"_s},
        {minutes % 60, u"분"_s},
    }};
    QStringList written;
    for (const auto &[count, unit] : parts) {
        if (count > 0)
            written.append(QString::number(count) + unit);
    }
    return written.join(u' ');
}

QString dayOffsetLabel(qint64 days)
{
    return days > 1 ? QString::number(days) + u"일 뒤"_s : u"다음 날"_s;
}

} // namespace velto
