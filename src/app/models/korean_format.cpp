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

} // namespace velto
