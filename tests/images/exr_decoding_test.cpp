/*
 * Checks EXR decoding with files that are written in memory and then, for the failure cases,
 * altered byte by byte. Good files must come back with the right colours and transparency from
 * both scan lines and tiles. Damaged ones must be refused with ImageFormatError, and without first
 * taking the memory that a false size asks for. withDataWindow and withAttribute forge the header
 * fields; truncation and random damage cover the rest.
 */
#include "damaged_pictures.h"
#include "exr_pictures.h"
#include "images/exr_decoding.h"
#include "images/image_format_error.h"
#include "images/picture_decoding.h"
#include "peak_memory.h"
#include "support/test_pictures.h"

#include <QPainter>
#include <QtEndian>

#include <gtest/gtest.h>

namespace velto {
namespace {

using test::quarters;

[[nodiscard]] bool same(QColor pixel, QColor expected)
{
    // Colours go to linear half floats and back to 8 bits, so small rounding differences are
    // allowed: 128 matches anything from 126 to 130.
    constexpr int tolerance = 2;
    return std::abs(pixel.red() - expected.red()) <= tolerance &&
           std::abs(pixel.green() - expected.green()) <= tolerance &&
           std::abs(pixel.blue() - expected.blue()) <= tolerance &&
           std::abs(pixel.alpha() - expected.alpha()) <= tolerance;
}

void expectQuarters(const QImage &image)
{
    // The samples lie two pixels in from the edges: for a width of 70 they are taken at x = 2 and
    // x = 67.
    const int right = image.width() - 3;
    const int bottom = image.height() - 3;
    EXPECT_TRUE(same(image.pixelColor(2, 2), test::kTopLeft));
    EXPECT_TRUE(same(image.pixelColor(right, 2), test::kTopRight));
    EXPECT_TRUE(same(image.pixelColor(2, bottom), test::kBottomLeft));
    EXPECT_TRUE(same(image.pixelColor(right, bottom), test::kBottomRight));
}

TEST(ExrDecoding, ReadsScanLinesTilesAndAlphaInSrgb)
{
    // More rows than one band of the decoder, and a width the tiles do not divide.
    const QImage picture = quarters({70, 90});
    for (const bool tiled : {false, true}) {
        SCOPED_TRACE(tiled ? "tiled" : "scan lines");
        const DecodedPicture decoded = decodePicture(test::exrFile(picture, tiled), 1600);
        EXPECT_EQ(decoded.image.size(), picture.size());
        expectQuarters(decoded.image);
    }

    // Mid grey survives the trip through linear light; transparency stays transparency.
    QImage translucent(20, 10, QImage::Format_ARGB32);
    // The alpha channel of this format is what makes exrFile write an RGBA file. The left half
    // stays transparent and the right half becomes opaque grey.
    translucent.fill(Qt::transparent);
    QPainter painter(&translucent);
    painter.fillRect(10, 0, 10, 10, QColor(128, 128, 128));
    painter.end();
    const QImage decoded = decodeExr(test::exrFile(translucent));
    EXPECT_EQ(qAlpha(decoded.pixel(5, 5)), 0);
    EXPECT_TRUE(same(decoded.pixelColor(15, 5), QColor(128, 128, 128)));
}

// The data window's corners, as written after the attribute's name and type.
[[nodiscard]] QByteArray withDataWindow(QByteArray file, qint32 maxX, qint32 maxY)
{
    // The length counts both zero bytes: 10 letters and a zero for the name, 5 characters and a
    // zero for the type.
    const QByteArray attribute("dataWindow\0box2i\0", 17);
    const qsizetype at = file.indexOf(attribute);
    EXPECT_GE(at, 0);
    // The four bytes skipped hold the size of the value. The box follows as four 32-bit numbers,
    // smallest x and y and then largest x and y, so the maxima start 8 and 12 bytes in.
    const qsizetype box = at + attribute.size() + 4;
    qToLittleEndian(maxX, file.data() + box + 8);
    qToLittleEndian(maxY, file.data() + box + 12);
    return file;
}

// An attribute of a type the library does not know, claiming `size` bytes, put after the first.
[[nodiscard]] QByteArray withAttribute(const QByteArray &file, qint32 size, const QByteArray &value)
{
    // The magic number and the version field take four bytes each; the attributes begin right
    // behind them.
    constexpr qsizetype kHeaderAt = 8;
    QByteArray attribute("note\0velto\0", 11);
    char length[4];
    qToLittleEndian(size, length);
    attribute.append(length, 4).append(value);
    return file.left(kHeaderAt) + attribute + file.mid(kHeaderAt);
}

TEST(ExrDecoding, RefusesDamagedAndLyingFiles)
{
    const QByteArray file = test::exrFile(quarters({16, 16}));
    // The library reads what it does not know whole, at the size claimed.
    const QByteArray lying = withAttribute(file, 0x7FFFFFF0, "just a few bytes");
    // The attribute claims almost 2 GB but only 16 bytes were put in for it. Growth below 64 MB
    // shows that no buffer of the claimed size was filled.
    EXPECT_LT(test::peakMemoryGrowth([&] { EXPECT_THROW(static_cast<void>(decodeExr(lying)), ImageFormatError); }),
              64 * test::kMegabyte);
    // The corners are inclusive, so a maximum of 99999 means 100000 pixels, and -5 lies before the
    // start and leaves no width. The file has 16 rows, so a window reaching down to row 4000 asks
    // for far more lines than its table lists.
    const std::pair<const char *, QByteArray> cases[] = {
        {"a window of 100000 x 100000", withDataWindow(file, 99999, 99999)},
        {"a window of 60000 x 60000, too many pixels", withDataWindow(file, 59999, 59999)},
        {"a window taller than its line table", withDataWindow(file, 15, 4000)},
        {"an empty window", withDataWindow(file, -5, 15)},
        {"the pixels cut off", file.left(file.size() - 40)},
        {"an attribute one byte longer than the file", withAttribute(file, qint32(file.size()) + 1, {})},
        {"an attribute of a negative size", withAttribute(file, -8, {})},
    };
    for (const auto &[name, bytes] : cases) {
        SCOPED_TRACE(name);
        EXPECT_THROW(static_cast<void>(decodeExr(bytes)), ImageFormatError);
    }
}

TEST(ExrDecoding, SurvivesEveryTruncationAndRandomDamage)
{
    const QByteArray file = test::exrFile(quarters({16, 16}));
    // Starts with the empty file and stops one byte short of the whole one. Each of these must be
    // refused, even when just the last byte is missing.
    for (qsizetype size = 0; size < file.size(); ++size) {
        SCOPED_TRACE(size);
        EXPECT_THROW(static_cast<void>(decodePicture(file.left(size), 1600)), ImageFormatError);
    }
    // Changed bytes may still leave a readable file, so here a picture within the limits passes as
    // well as a refusal.
    test::expectReadOrRefused(file, [](const QByteArray &damaged) { return decodeExr(damaged); });
}

} // namespace
} // namespace velto
