#include "exif_tags.h"

#include "models/local_time.h"

#include <QRegularExpression>

#include <libexif/exif-data.h>

#include <array>
#include <cstring>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr std::array<ExifTag, 3> kTakenTimeTags = {EXIF_TAG_DATE_TIME_ORIGINAL, EXIF_TAG_DATE_TIME_DIGITIZED,
                                                   EXIF_TAG_DATE_TIME};
constexpr std::array<ExifIfd, 2> kTakenTimeDirectories = {EXIF_IFD_EXIF, EXIF_IFD_0};
constexpr char kExifHeader[] = "Exif\0\0";
constexpr qsizetype kExifHeaderSize = 6;
constexpr qint64 kSecondsPerDay = 24 * 60 * 60;

struct ExifDataRelease {
    void operator()(ExifData *data) const { exif_data_unref(data); }
};
using ExifDataPtr = std::unique_ptr<ExifData, ExifDataRelease>;

[[nodiscard]] ExifDataPtr load(const QByteArray &block)
{
    QByteArray data = block;
    if (!data.startsWith(QByteArrayView(kExifHeader, kExifHeaderSize)))
        data.prepend(kExifHeader, kExifHeaderSize);
    ExifDataPtr exif(exif_data_new());
    if (!exif)
        return nullptr;
    // libexif's strict mode would add the entries a camera must write, the date-time among
    // them with the current time, which would then read as the taken time; and a time written
    // in a directory EXIF does not place it in is still the picture's.
    exif_data_unset_option(exif.get(), EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
    exif_data_unset_option(exif.get(), EXIF_DATA_OPTION_IGNORE_UNKNOWN_TAGS);
    exif_data_load_data(exif.get(), reinterpret_cast<const unsigned char *>(data.constData()),
                        static_cast<unsigned int>(data.size()));
    return exif;
}

[[nodiscard]] QString asciiValue(const ExifEntry &entry)
{
    if (entry.format != EXIF_FORMAT_ASCII || entry.data == nullptr)
        return {};
    const auto *text = reinterpret_cast<const char *>(entry.data);
    return QString::fromLatin1(text, static_cast<qsizetype>(strnlen(text, entry.size)));
}

[[nodiscard]] std::optional<QDateTime> takenTime(ExifData &exif)
{
    for (const ExifTag tag : kTakenTimeTags) {
        for (const ExifIfd directory : kTakenTimeDirectories) {
            const ExifEntry *entry = exif_content_get_entry(exif.ifd[directory], tag);
            if (entry == nullptr)
                continue;
            if (std::optional<QDateTime> time = parseExifDateTime(asciiValue(*entry)))
                return time;
        }
    }
    return std::nullopt;
}

[[nodiscard]] int orientation(ExifData &exif)
{
    const ExifEntry *entry = exif_content_get_entry(exif.ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
    if (entry == nullptr || entry->format != EXIF_FORMAT_SHORT || entry->size < 2)
        return 1;
    const int value = exif_get_short(entry->data, exif_data_get_byte_order(&exif));
    return value >= 1 && value <= 8 ? value : 1;
}

} // namespace

ExifTags readExifTags(const QByteArray &block)
{
    if (block.isEmpty())
        return {};
    const ExifDataPtr exif = load(block);
    if (!exif)
        return {};
    return ExifTags{.orientation = orientation(*exif), .takenAt = takenTime(*exif)};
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
    const QDate date = QDate(year, 1, 1).addMonths(month - 1).addDays(day - 1 + seconds / kSecondsPerDay);
    return localWallClock(date, QTime::fromMSecsSinceStartOfDay(int(seconds % kSecondsPerDay) * 1000));
}

} // namespace velto
