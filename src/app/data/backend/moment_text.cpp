/*
 * Turns a zoned time stamp into milliseconds since the epoch. momentOf first looks only at the
 * length, the T and the zone, then hands the text to commonMomentOf, which computes the result
 * with plain integer arithmetic. When that gives none, the stamp is not yet refused: QDateTime
 * parses it and has the last word. The helpers may therefore give up on any shape they do not
 * cover.
 */
#include "moment_text.h"

#include <QDate>
#include <QDateTime>

namespace velto::backend {

namespace {

constexpr qint64 kMsecsPerMinute = 60'000;
constexpr qint64 kMsecsPerDay = 24 * 60 * kMsecsPerMinute;
constexpr qint64 kEpochJulianDay = 2'440'588; // 1970-01-01

// Reads the fixed-width decimal digits at `at`, or none when any is no ASCII digit.
std::optional<int> digitsAt(QStringView text, qsizetype at, qsizetype count)
{
    int value = 0;
    for (qsizetype place = at; place < at + count; ++place) {
        const char16_t unit = text[place].unicode();
        if (unit < u'0' || unit > u'9')
            return std::nullopt;
        value = value * 10 + (unit - u'0');
    }
    return value;
}

// The milliseconds of a fraction of a second, rounded as QTime rounds them, or none when the
// digits are many or end on an exact half, which are left to QDateTime.
std::optional<int> fractionMsecs(QStringView digits)
{
    // Nine digits at most leave a rest of six, so the integers below cannot overflow.
    if (digits.isEmpty() || digits.size() > 9)
        return std::nullopt;
    const qsizetype kept = std::min<qsizetype>(digits.size(), 3);
    const std::optional<int> msecs = digitsAt(digits, 0, kept);
    // With three digits or fewer the count is 0, and digitsAt gives 0, not none.
    const std::optional<int> rest = digitsAt(digits, kept, digits.size() - kept);
    if (!msecs || !rest)
        return std::nullopt;
    int scale = 1;
    for (qsizetype place = kept; place < 3; ++place)
        scale *= 10;
    int half = 1;
    for (qsizetype place = kept; place < digits.size(); ++place)
        half *= 10;
    half /= 2;
    if (digits.size() > 3 && *rest == half)
        return std::nullopt;
    // ".5" reads 5 with scale 100 and gives 500; ".1236" reads 123 with rest 6 over half 5 and
    // gives 124.
    return *msecs * scale + (digits.size() > 3 && *rest > half ? 1 : 0);
}

// "yyyy-MM-ddTHH:mm:ss[.f…](Z|±HH:mm)" with every field in its usual range, or none.
std::optional<qint64> commonMomentOf(QStringView text)
{
    // Twenty characters at least make every fixed index valid, up to text[19], where the fraction
    // or zone starts.
    if (text.size() < 20 || text[4] != u'-' || text[7] != u'-' || text[10] != u'T' || text[13] != u':' ||
        text[16] != u':')
        return std::nullopt;
    const std::optional<int> year = digitsAt(text, 0, 4);
    const std::optional<int> month = digitsAt(text, 5, 2);
    const std::optional<int> day = digitsAt(text, 8, 2);
    const std::optional<int> hour = digitsAt(text, 11, 2);
    const std::optional<int> minute = digitsAt(text, 14, 2);
    const std::optional<int> second = digitsAt(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second || *hour > 23 || *minute > 59 || *second > 59)
        return std::nullopt;
    // The day is checked against its month here, so 30 February ends as none.
    const QDate date(*year, *month, *day);
    if (!date.isValid())
        return std::nullopt;
    qsizetype zoneAt = 19;
    int msecs = 0;
    if (text[zoneAt] == u'.') {
        qsizetype end = zoneAt + 1;
        while (end < text.size() && text[end] >= u'0' && text[end] <= u'9')
            ++end;
        const std::optional<int> fraction = fractionMsecs(text.sliced(zoneAt + 1, end - zoneAt - 1));
        if (!fraction)
            return std::nullopt;
        msecs = *fraction;
        zoneAt = end;
    }
    int offsetMinutes = 0;
    // If the digits ran to the end of the text, the zone is empty and is refused below.
    const QStringView zone = text.sliced(zoneAt);
    if (zone.size() == 6 && (zone[0] == u'+' || zone[0] == u'-') && zone[3] == u':') {
        const std::optional<int> offsetHours = digitsAt(zone, 1, 2);
        const std::optional<int> offsetRest = digitsAt(zone, 4, 2);
        if (!offsetHours || !offsetRest || *offsetHours > 14 || *offsetRest > 59)
            return std::nullopt;
        offsetMinutes = (*offsetHours * 60 + *offsetRest) * (zone[0] == u'-' ? -1 : 1);
    } else if (zone != u"Z") {
        return std::nullopt;
    }
    // Local time minus offset is UTC. The result may leave the day: 00:30 at +01:00 gives -30
    // minutes, which the sum below carries into the day before.
    const qint64 minutes = qint64(*hour) * 60 + *minute - offsetMinutes;
    return (date.toJulianDay() - kEpochJulianDay) * kMsecsPerDay + minutes * kMsecsPerMinute + *second * 1000LL + msecs;
}

} // namespace

std::optional<qint64> momentOf(const QString &text)
{
    // The length check comes first, since the reads at 10 and at size - 6 rely on it.
    if (text.size() < 20 || text.at(10) != u'T')
        return std::nullopt;
    const QChar sign = text.at(text.size() - 6);
    const bool zoned = text.back() == u'Z' || ((sign == u'+' || sign == u'-') && text.at(text.size() - 3) == u':');
    if (!zoned)
        return std::nullopt;
    if (const std::optional<qint64> moment = commonMomentOf(text))
        return moment;
    // Reached, for example, by a fraction ending on an exact half or an offset of 15 hours.
    const QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!parsed.isValid())
        return std::nullopt;
    return parsed.toMSecsSinceEpoch();
}

} // namespace velto::backend
