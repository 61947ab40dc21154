/*
 * Builds Korean date and time texts. The pattern functions first rewrite the pattern into
 * QLocale's letters for the hour at hand, then let the Korean locale format the value, so a
 * rewritten pattern fits only moments in that same hour of the dial.
 */
#include "korean_format.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace velto {

QLocale koreanLocale()
{
    return QLocale(QLocale::Korean, QLocale::SouthKorea);
}

QString koreanWeekdayLetter(int isoWeekday)
{
    static const std::array<QString, 7> letters{u"월"_s, u"화"_s, u"수"_s, u"목"_s, u"금"_s, u"토"_s, u"일"_s};
    // The modulo wraps neighbouring values instead of running off the array: 0 reads as Sunday and
    // 8 as Monday.
    return letters.at(static_cast<std::size_t>((isoWeekday - 1 + 7) % 7));
}

QString clockHHMM(int hour, int minute)
{
    return u"%1:%2"_s.arg(hour, 2, 10, QLatin1Char('0')).arg(minute, 2, 10, QLatin1Char('0'));
}

QString koreanTwelveHour(int hour)
{
    const QString half = hour < 12 ? u"오전"_s : u"오후"_s;
    return u"%1 %2"_s.arg(half).arg(hour % 12 == 0 ? 12 : hour % 12);
}

QString koreanMonthDay(const QDate &date)
{
    return u"%1월 %2일"_s.arg(date.month()).arg(date.day());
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
            // A quote that is never closed takes the rest of the pattern with it, so the loop
            // still ends.
            const qsizetype stop = end < 0 ? pattern.size() : end + 1;
            qt += pattern.mid(at, stop - at);
            at = stop;
            continue;
        }
        qsizetype run = 1;
        while (at + run < pattern.size() && pattern[at + run] == letter)
            ++run;
        // The hour goes in as quoted digits, so QLocale copies it unread: at 15 o'clock "a h:mm"
        // becomes "AP '3':mm", and "hh" would give '03'. Letters without a case here pass through
        // with their run length intact.
        if (letter == u'E')
            qt += run >= 4 ? u"dddd"_s : u"ddd"_s;
        else if (letter == u'a')
            qt += u"AP"_s;
        else if (letter == u'h')
            qt += u"'%1'"_s.arg(dial, static_cast<int>(run), 10, QLatin1Char('0'));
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
    // A date has no hour, so 0 stands in; it matters only to a pattern with "h", which would show
    // 12.
    return koreanLocale().toString(date, qtDatePattern(pattern, 0));
}

QString koreanTime(const QTime &time, QStringView pattern)
{
    return koreanLocale().toString(time, qtDatePattern(pattern, time.hour()));
}

} // namespace velto
