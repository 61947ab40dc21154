/*
 * Checks how the taken time and the orientation are read from an EXIF block. One test covers the
 * date parser by itself. The others build blocks from lists of fields, each a directory, a tag and
 * a value, and check which of several time fields wins and which defaults remain when nothing
 * usable is found.
 */
#include "images/exif_tags.h"
#include "support/test_pictures.h"

#include <gtest/gtest.h>

namespace velto {
namespace {

using test::exifBlock;
using test::ExifField;
using Directory = ExifField::Directory;

// Without a time spec QDateTime means local time, which is how EXIF times are expected to be read,
// even from a text that ends in +09:00.
QDateTime local(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

TEST(ParseExifDateTime, ReadsSixFieldsAndRollsThemOver)
{
    // Fields that are too large carry over: 29 February 2023 becomes 1 March, month 13 becomes
    // January of the next year, and 00:60:60 becomes 01:01:00. A month or day of zero is refused
    // instead of being counted backwards.
    const std::pair<const char *, std::optional<QDateTime>> cases[] = {
        {"2024:03:09 14:05:33", local(2024, 3, 9, 14, 5, 33)},
        {"2024:03:09T14:05:33", local(2024, 3, 9, 14, 5, 33)},
        {"  2024:03:09 14:05:33.250+09:00 ", local(2024, 3, 9, 14, 5, 33)},
        {"2024:12:31 24:00:00", local(2025, 1, 1)},
        {"2023:02:29 10:00:00", local(2023, 3, 1, 10)},
        {"2024:13:01 00:00:00", local(2025, 1, 1)},
        {"2024:01:01 00:60:60", local(2024, 1, 1, 1, 1)},
        {"0000:00:00 00:00:00", std::nullopt},
        {"2024:00:10 10:00:00", std::nullopt},
        {"2024:01:00 10:00:00", std::nullopt},
        {"2024-03-09 14:05:33", std::nullopt},
        {"x2024:03:09 14:05:33", std::nullopt},
        {"2024:03:09 14:05", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(parseExifDateTime(QString::fromLatin1(text)), expected) << text;
}

TEST(ReadExifTags, TagsAreTriedBeforeDirectories)
{
    // The original time is looked for in both directories before the digitized time is considered,
    // so 2021 from the image directory wins over 2022 from the EXIF directory.
    const QByteArray block = exifBlock({
        {Directory::image, test::kDateTimeOriginalTag, QByteArray("2021:01:01 01:00:00")},
        {Directory::exif, test::kDateTimeDigitizedTag, QByteArray("2022:02:02 02:00:00")},
        {Directory::image, test::kDateTimeTag, QByteArray("2023:03:03 03:00:00")},
    });
    EXPECT_EQ(readExifTags(block).takenAt, local(2021, 1, 1, 1));
}

TEST(ReadExifTags, AnUnusableValueFallsToTheNextDirectoryThenTheNextTag)
{
    // The zero date cannot be used, so the same tag is tried in the image directory, and 2020 is
    // found before the digitized time of 2022 gets its turn.
    const QByteArray nextDirectory = exifBlock({
        {Directory::exif, test::kDateTimeOriginalTag, QByteArray("0000:00:00 00:00:00")},
        {Directory::image, test::kDateTimeOriginalTag, QByteArray("2020:05:06 07:08:09")},
        {Directory::exif, test::kDateTimeDigitizedTag, QByteArray("2022:02:02 02:00:00")},
    });
    EXPECT_EQ(readExifTags(nextDirectory).takenAt, local(2020, 5, 6, 7, 8, 9));
    const QByteArray nextTag = exifBlock({
        {Directory::exif, test::kDateTimeOriginalTag, QByteArray("    :  :     :  :  ")},
        {Directory::image, test::kDateTimeTag, QByteArray("2019:09:09 09:09:09")},
    });
    EXPECT_EQ(readExifTags(nextTag).takenAt, local(2019, 9, 9, 9, 9, 9));
}

// The library would otherwise add a DateTime of its own, the current time, to a block without one.
TEST(ReadExifTags, ABlockWithoutTimesHasNone)
{
    const ExifTags tags = readExifTags(exifBlock({{Directory::image, test::kOrientationTag, quint16(6)}}));
    EXPECT_EQ(tags.takenAt, std::nullopt);
    // Shows that the block was really read, so the missing time above is not just the result of a
    // failed parse.
    EXPECT_EQ(tags.orientation, 6);
}

TEST(ReadExifTags, EmptyBrokenOrOutOfRangeGiveTheDefaults)
{
    // The length of 13 is given because the literal holds zero bytes; without it the array would
    // end after the word Exif.
    for (const QByteArray &block : {QByteArray(), QByteArray("Exif\0\0garbage", 13), QByteArray("nonsense")}) {
        const ExifTags tags = readExifTags(block);
        EXPECT_EQ(tags.orientation, 1);
        EXPECT_EQ(tags.takenAt, std::nullopt);
    }
    // EXIF orientations run from 1 to 8, so 9 falls back to 1, the upright one.
    EXPECT_EQ(readExifTags(exifBlock({{Directory::image, test::kOrientationTag, quint16(9)}})).orientation, 1);
}

} // namespace
} // namespace velto
