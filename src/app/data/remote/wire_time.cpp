/*
 * Converts times to and from the texts used in backend rows. The parsers share read(), which
 * splits a text into date, time, microseconds and an optional offset without applying that offset.
 * Each parser then decides what the offset means: parseWallClock and parseUtcWallClock ignore it,
 * while parseMoment and parseUtcMoment apply it and differ only in what a missing one stands for.
 */
#include "wire_time.h"

#include "models/day_photo.h"
#include "models/local_time.h"

#include <QRegularExpression>

#include <optional>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

// A date and time as written, before any zone is applied.
struct Reading {
    QDate date;
    QTime time; // to the millisecond
    // The part below a millisecond, 0 to 999, which QTime cannot hold.
    int extraMicroseconds = 0;
    std::optional<int> offsetSeconds; // none without a zone designator
};

// Matches at the end of the text only. A bare date such as 2024-01-05 loses "-05" to it, and the
// rest then fails kDateTime, so it is still refused.
const QRegularExpression kZone(uR"((Z|[+-]\d{2}(?::?\d{2})?)$)"_s);
const QRegularExpression kDateTime(uR"(^(\d{4})-(\d{2})-(\d{2})[T ](\d{2}):(\d{2})(?::(\d{2})(?:[.,](\d+))?)?$)"_s);

// Without the colon, "-03:30" becomes "-0330": 3 hours and 30 minutes, giving -12600. "+09" has
// only three characters, so its minutes are 0 and the result is 32400.
int offsetOf(const QString &zone)
{
    if (zone == u'Z')
        return 0;
    const QString digits = QString(zone).remove(u':');
    const int hours = QStringView(digits).mid(1, 2).toInt();
    const int minutes = digits.size() > 3 ? QStringView(digits).mid(3, 2).toInt() : 0;
    return (zone.startsWith(u'-') ? -1 : 1) * (hours * 3600 + minutes * 60);
}

Reading read(const QString &text)
{
    Reading reading;
    QString body = text;
    // The designator has to come off first, because kDateTime is anchored at both ends and has no
    // place for it.
    if (const QRegularExpressionMatch zone = kZone.match(text); zone.hasMatch()) {
        reading.offsetSeconds = offsetOf(zone.captured(1));
        body.chop(zone.capturedLength(1));
    }
    const QRegularExpressionMatch match = kDateTime.match(body);
    if (!match.hasMatch())
        throw std::invalid_argument("not an ISO-8601 date and time: " + text.toStdString());
    // Digits beyond the microseconds are cut off.
    const int micros = match.captured(7).leftJustified(6, u'0', true).toInt();
    reading.date = QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    // Missing seconds or a missing fraction count as 0. A fraction of "5" is padded to 500000,
    // giving 500 ms; "1234567" is cut to 123456, giving 123 ms here and 456 microseconds below.
    reading.time =
        QTime(match.captured(4).toInt(), match.captured(5).toInt(), match.captured(6).toInt(), micros / 1000);
    reading.extraMicroseconds = micros % 1000;
    // The pattern checks only the number of digits, so 30 February or hour 25 gets this far.
    if (!reading.date.isValid() || !reading.time.isValid())
        throw std::invalid_argument("no such date or time: " + text.toStdString());
    return reading;
}

} // namespace

QString wallClock(const QDateTime &dateTime)
{
    return dayKey(dateTime) + u'T' + dateTime.time().toString(u"HH:mm:ss"_s);
}

// Keeps milliseconds but drops the extra microseconds, which QDateTime cannot hold.
QDateTime parseWallClock(const QString &text)
{
    const Reading reading = read(text);
    return localWallClock(reading.date, reading.time);
}

// The day is taken after the conversion because it can change: 03:00 on 1 May at +09:00 is 18:00
// on 30 April in UTC.
QString utcStamp(const MicroDateTime &moment)
{
    const MicroDateTime utc = moment.toUTC();
    QString stamp = dayKey(utc.dateTime()) + u'T' + utc.dateTime().time().toString(u"HH:mm:ss.zzz"_s);
    // Padded to three digits: 7 microseconds after .123 must read .123007, not .1237.
    if (utc.extraMicroseconds() != 0)
        stamp += u"%1"_s.arg(utc.extraMicroseconds(), 3, 10, QLatin1Char('0'));
    return stamp + u'Z';
}

MicroDateTime parseUtcWallClock(const QString &text)
{
    const Reading reading = read(text);
    return MicroDateTime(QDateTime(reading.date, reading.time, Qt::UTC), reading.extraMicroseconds).toLocalTime();
}

MicroDateTime parseMoment(const QString &text)
{
    const Reading reading = read(text);
    const QDateTime written = reading.offsetSeconds
                                  ? QDateTime(reading.date, reading.time, Qt::OffsetFromUTC, *reading.offsetSeconds)
                                  : localWallClock(reading.date, reading.time);
    return MicroDateTime(written, reading.extraMicroseconds).toLocalTime();
}

// "2024-05-01T00:00:00" is midnight UTC here, where parseMoment would take it as local midnight.
MicroDateTime parseUtcMoment(const QString &text)
{
    const Reading reading = read(text);
    const QDateTime written(reading.date, reading.time, Qt::OffsetFromUTC, reading.offsetSeconds.value_or(0));
    return MicroDateTime(written, reading.extraMicroseconds).toLocalTime();
}

} // namespace velto
