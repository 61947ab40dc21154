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

QString qtDatePattern(QStringView pattern, int hour)
{
    const int dial = hour % 12 == 0 ? 12 : hour % 12;
    QString qt;
    qsizetype at = 0;
    while (at < pattern.size()) {
        const QChar letter = pattern[at];
        // Quoted text, with '' for a quote, is written the same way in both.
        if (letter == u'\'') {
            const qsizetype end = pattern.indexOf(u'\'', at + 1);
            const qsizetype stop = end < 0 ? pattern.size() : end + 1;
            qt += pattern.mid(at, stop - at);
            at = stop;
            continue;
        }
        qsizetype run = 1;
        while (at + run < pattern.size() && pattern[at + run] == letter)
            ++run;
        if (letter == u'E')
            qt += run >= 4 ? QStringLiteral("dddd") : QStringLiteral("ddd");
        else if (letter == u'a')
            qt += QStringLiteral("AP");
        else if (letter == u'h')
            qt += QStringLiteral("'%1'").arg(dial, static_cast<int>(run), 10, QLatin1Char('0'));
        else
            qt += pattern.mid(at, run);
        at += run;
    }
    return qt;
}

QString koreanDateTime(const QDateTime &moment, QStringView pattern)
{
    return koreanLocale().toString(moment, qtDatePattern(pattern, moment.time().hour()));
}

QString koreanDate(const QDate &date, QStringView pattern)
{
    return koreanLocale().toString(date, qtDatePattern(pattern, 0));
}

QString koreanTime(const QTime &time, QStringView pattern)
{
    return koreanLocale().toString(time, qtDatePattern(pattern, time.hour()));
}

} // namespace velto
