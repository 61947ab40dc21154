#include "free_day.h"

#include "korean_format.h"

namespace velto {

QString koreanClock(int minuteOfDay)
{
    if (minuteOfDay > 1439)
        return QStringLiteral("자정");
    const QString hour = koreanTwelveHour(minuteOfDay / 60) + QStringLiteral("시");
    const int minute = minuteOfDay % 60;
    if (minute == 0)
        return hour;
    return QStringLiteral("%1 %2분").arg(hour).arg(minute);
}

} // namespace velto
