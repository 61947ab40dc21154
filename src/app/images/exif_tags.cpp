/*
 * Turns an EXIF block into the orientation and taken time the program uses. The codec module
 * supplies the raw values; this code checks the orientation's range and parses the time texts in
 * the order given.
 */
#include "exif_tags.h"

#include "models/local_time.h"
#include "picture_codecs.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr qint64 kSecondsPerDay = 24 * 60 * 60;

} // namespace

ExifTags readExifTags(const QByteArray &block)
{
    if (block.isEmpty())
        return {};
    const CodecExif exif = pictureCodecs().readExif(block);
    ExifTags tags;
    // A missing or out-of-range orientation leaves the default of 1, upright.
    if (exif.orientation && *exif.orientation >= 1 && *exif.orientation <= 8)
        tags.orientation = *exif.orientation;
    for (const QString &text : exif.takenTimeTexts) {
        // The assignment is the test: a text that does not parse leaves takenAt empty and the next
        // one is tried.
        if ((tags.takenAt = parseExifDateTime(text)))
            break;
    }
    return tags;
}

std::optional<QDateTime> parseExifDateTime(const QString &text)
{
    static const QRegularExpression pattern(u"^([0-9]{4}):([0-9]{2}):([0-9]{2})[ T]([0-9]{2}):([0-9]{2}):([0-9]{2})"_s);
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const auto number = [&match](int group) { return match.capturedView(group).toInt(); };
    const int year = number(1);
    const int month = number(2);
    const int day = number(3);
    if (year == 0 || month == 0 || day == 0)
        return std::nullopt;
    // Every field rolls over into the next unit, as a camera's "24:00:00" means the next midnight.
    const qint64 seconds = qint64(number(4)) * 3600 + number(5) * 60 + number(6);
    // Counting from 1 January keeps addMonths from shortening the day. "2024:13:32 25:00:00" goes
    // 12 months on to 2025-01-01, then 31 + 1 days to 2025-02-02, at 01:00:00.
    const QDate date = QDate(year, 1, 1).addMonths(month - 1).addDays(day - 1 + seconds / kSecondsPerDay);
    return localWallClock(date, QTime::fromMSecsSinceStartOfDay(int(seconds % kSecondsPerDay) * 1000));
}

} // namespace velto
