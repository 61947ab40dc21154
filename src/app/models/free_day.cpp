#include "free_day.h"

namespace velto {

QString koreanClock(int minuteOfDay)
{
    if (minuteOfDay > 1439)
        return QStringLiteral("자정");
    const int hour = minuteOfDay / 60;
    const int minute = minuteOfDay % 60;
    const QString period = hour < 12 ? QStringLiteral("오전") : QStringLiteral("오후");
    const int shownHour = hour % 12 == 0 ? 12 : hour % 12;
    if (minute == 0)
        return QStringLiteral("%1 %2시").arg(period).arg(shownHour);
    return QStringLiteral("%1 %2시 %3분").arg(period).arg(shownHour).arg(minute);
}

} // namespace velto
