#include "korean_format.h"

#include <array>

namespace velto {

QLocale koreanLocale()
{
    return QLocale(QLocale::Korean, QLocale::SouthKorea);
}

QString koreanWeekdayLetter(int isoWeekday)
{
    static const std::array<QString, 7> letters{QStringLiteral("월"), QStringLiteral("화"), QStringLiteral("수"),
                                                QStringLiteral("목"), QStringLiteral("금"), QStringLiteral("토"),
                                                QStringLiteral("일")};
    return letters.at(static_cast<std::size_t>((isoWeekday - 1 + 7) % 7));
}

QString clockHHMM(int hour, int minute)
{
    return QStringLiteral("%1:%2").arg(hour, 2, 10, QLatin1Char('0')).arg(minute, 2, 10, QLatin1Char('0'));
}

QString koreanTwelveHour(int hour)
{
    const QString half = hour < 12 ? QStringLiteral("오전") : QStringLiteral("오후");
    return QStringLiteral("%1 %2").arg(half).arg(hour % 12 == 0 ? 12 : hour % 12);
}

QString koreanMonthDay(const QDate &date)
{
    return QStringLiteral("%1월 %2일").arg(date.month()).arg(date.day());
}

QString koreanMonthDayWeekday(const QDate &date)
{
    return koreanLocale().toString(date, QStringLiteral("M월 d일 dddd"));
}

} // namespace velto
