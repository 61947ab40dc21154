#include "base/file_error.h"
#include "damaged_pictures.h"
#include "deep_pngs.h"
#include "images/image_format_error.h"
#include "images/image_package_processor.h"
#include "images/picture_decoding.h"
#include "images/picture_limits.h"
#include "images/png_chunks.h"
#include "peak_memory.h"
#include "support/test_pictures.h"
#include "support/wait_for_task.h"

#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using test::encoded;
using test::kMegabyte;
using test::peakMemoryGrowth;
using test::quarters;
using test::waitForTask;

const QString kCannotRead = u"사진을 읽을 수 없어요"_s;

[[nodiscard]] QImage filled(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A PNG with one more chunk put right after its header.
[[nodiscard]] QByteArray withChunkAfterHeader(const QByteArray &png, quint32 claimedLength, const char *type,
                                              qsizetype dataBytes)
{
    constexpr qsizetype kAfterHeader = 8 + 25;
    QByteArray chunk(8, '\0');
    qToBigEndian(claimedLength, chunk.data());
    std::memcpy(chunk.data() + 4, type, 4);
    chunk += QByteArray(dataBytes, 'x');
    return png.left(kAfterHeader) + chunk + png.mid(kAfterHeader);
}

class PictureInputTest : public ::testing::Test
{
protected:
    [[nodiscard]] QString file(const QByteArray &bytes, const QString &name = u"picture.jpg"_s) const
    {
        const QString path = m_folder.filePath(name);
        test::writeTestFile(path, bytes);
        return path;
    }

    // Refused with the message a user sees, and no taken time either.
    void expectNoPicture(const QString &path)
    {
        try {
            waitForTask(m_processor.process(path));
            ADD_FAILURE() << "processed " << path.toStdString();
        } catch (const ImageFormatError &error) {
            EXPECT_EQ(error.message(), kCannotRead);
        }
        EXPECT_EQ(waitForTask(m_processor.readTakenAt(path)), std::nullopt);
    }

    QTemporaryDir m_folder;
    ImagePackageProcessor m_processor;
};

// Formats that describe a picture instead of holding its pixels can fetch other files: an SVG's
// image element would put any picture on the disk into the kept photo.
TEST_F(PictureInputTest, TakesOnlyRasterPicturesWhateverTheFileIsNamed)
{
    const QString outside = file(encoded(filled({64, 64}, Qt::red), "png"), u"outside.png"_s);
    const QByteArray svg = u"<svg xmlns=\"http://www.w3.org/2000/svg\" "
                           u"xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"64\" height=\"64\">"
                           u"<image width=\"64\" height=\"64\" xlink:href=\"%1\"/></svg>"_s.arg(outside)
                               .toUtf8();
    const std::pair<const char *, QByteArray> cases[] = {
        {"SVG pulling in a file", svg},
        {"SVG with the file's address", QByteArray(svg).replace(outside.toUtf8(), "file://" + outside.toUtf8())},
        {"XPM, a picture written as C source", encoded(quarters({32, 32}), "xpm")},
        {"XBM, a bitmap written as C source", encoded(quarters({32, 32}), "xbm")},
        {"Apple icon set", encoded(quarters({32, 32}), "icns")},
    };
    for (const auto &[name, bytes] : cases) {
        SCOPED_TRACE(name);
        expectNoPicture(file(bytes, u"photo.jpg"_s));
    }
}

// A pipe would block the read for ever and a device would never end: neither is opened for
// reading, and a file larger than any camera picture is not read at all.
TEST_F(PictureInputTest, RefusesWhatIsNoPictureFileBeforeReadingIt)
{
    const QString pipe = m_folder.filePath(u"camera.jpg"_s);
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString folder = m_folder.filePath(u"folder.jpg"_s);
    ASSERT_TRUE(QDir().mkdir(folder));
    // A real picture at its start, and nothing but a hole after it.
    const QString huge = file(encoded(quarters({64, 48}), "jpeg"), u"huge.jpg"_s);
    ASSERT_TRUE(QFile::resize(huge, kMaxPictureFileBytes + 1));

    for (const QString &path : {pipe, folder, u"/dev/null"_s, huge}) {
        SCOPED_TRACE(path.toStdString());
        expectNoPicture(path);
    }
    // A missing file is a file failure, as before.
    EXPECT_THROW(waitForTask(m_processor.process(m_folder.filePath(u"gone.jpg"_s))), FileError);
}

// libpng trusts a chunk's length: a 2.8 KB file claiming a 2 GB text chunk took 2 GB of memory.
TEST_F(PictureInputTest, RefusesAPngWhoseChunkClaimsMoreThanTheFileHasBeforeDecodingIt)
{
    const QString lying =
        file(withChunkAfterHeader(encoded(filled({40, 40}, Qt::red), "png"), 0x7FFFFFF0, "tEXt", 2700));
    const qint64 growth = peakMemoryGrowth([&] { expectNoPicture(lying); });
    EXPECT_LT(growth, 64 * kMegabyte);
}

TEST(PngChunks, AreWalkedByTheirLengthsWithinTheFile)
{
    const QByteArray png = encoded(filled({8, 8}, Qt::blue), "png");
    const std::optional<QList<PngChunk>> chunks = pngChunks(png);
    ASSERT_TRUE(chunks);
    ASSERT_GE(chunks->size(), 3);
    EXPECT_EQ(chunks->front().type, "IHDR");
    EXPECT_EQ(chunks->front().data.size(), 13);
    EXPECT_EQ(chunks->back().type, "IEND");

    const std::pair<const char *, QByteArray> lies[] = {
        {"a length past the end", withChunkAfterHeader(png, 100, "tEXt", 10)},
        {"a length past what the format allows", withChunkAfterHeader(png, 0x80000000, "tEXt", 10)},
        {"a length one byte past the end", withChunkAfterHeader(png, quint32(png.size()) - 25, "tEXt", 11)},
        {"a header cut off", png.left(8 + 25 + 6)},
        {"data cut off", png.left(png.size() - 20)},
    };
    for (const auto &[name, bytes] : lies) {
        SCOPED_TRACE(name);
        EXPECT_EQ(pngChunks(bytes), std::nullopt);
        EXPECT_THROW(static_cast<void>(decodePicture(bytes, 1600)), ImageFormatError);
    }
    // Whatever follows the end chunk is not the PNG's.
    EXPECT_TRUE(pngChunks(png + QByteArray("\0\0\0\xFFjunk", 8)));
}

// Rows of the four quarters (test::quarters) at 16 bits a channel, with alpha when asked.
[[nodiscard]] std::function<void(int, quint16 *)> quarterRows(QSize size, std::optional<quint16> alpha = {})
{
    const auto row = [&](QColor left, QColor right) {
        std::vector<quint16> values;
        for (int x = 0; x < size.width(); ++x) {
            const QColor colour = x < size.width() / 2 ? left : right;
            values.insert(values.end(),
                          {quint16(colour.red() * 257), quint16(colour.green() * 257), quint16(colour.blue() * 257)});
            if (alpha)
                values.push_back(*alpha);
        }
        return values;
    };
    return [height = size.height(), top = row(test::kTopLeft, test::kTopRight),
            bottom = row(test::kBottomLeft, test::kBottomRight)](int y, quint16 *values) {
        const std::vector<quint16> &source = y < height / 2 ? top : bottom;
        std::copy(source.begin(), source.end(), values);
    };
}

// Rows whose left half is black and right half white, at 16 bits, with opaque alpha when asked.
[[nodiscard]] std::function<void(int, quint16 *)> greyRows(QSize size, bool withAlpha)
{
    return [size, withAlpha](int, quint16 *values) {
        for (int x = 0; x < size.width(); ++x) {
            *values++ = x < size.width() / 2 ? 0 : 65535;
            if (withAlpha)
                *values++ = 65535;
        }
    };
}

[[nodiscard]] bool same(QColor pixel, QColor expected)
{
    constexpr int tolerance = 2;
    return std::abs(pixel.red() - expected.red()) <= tolerance &&
           std::abs(pixel.green() - expected.green()) <= tolerance &&
           std::abs(pixel.blue() - expected.blue()) <= tolerance &&
           std::abs(pixel.alpha() - expected.alpha()) <= tolerance;
}

// Qt decodes 16 bits a channel at twice the memory of 8; the kept photo holds 8 anyway.
TEST(DeepPngs, AreDecodedAtEightBitsAChannel)
{
    const QSize size(64, 48);
    struct Case {
        const char *name;
        test::DeepPng png;
        QColor topLeft;
        QColor bottomRight;
    };
    const Case cases[] = {
        {"RGB", {size, PNG_COLOR_TYPE_RGB, false, {}, quarterRows(size)}, Qt::red, Qt::yellow},
        {"RGB interlaced", {size, PNG_COLOR_TYPE_RGB, true, {}, quarterRows(size)}, Qt::red, Qt::yellow},
        {"RGBA half transparent",
         {size, PNG_COLOR_TYPE_RGB_ALPHA, false, {}, quarterRows(size, 32768)},
         QColor(255, 0, 0, 128),
         QColor(255, 255, 0, 128)},
        {"grey", {size, PNG_COLOR_TYPE_GRAY, false, {}, greyRows(size, false)}, Qt::black, Qt::white},
        {"grey with alpha", {size, PNG_COLOR_TYPE_GRAY_ALPHA, false, {}, greyRows(size, true)}, Qt::black, Qt::white},
    };
    for (const Case &picture : cases) {
        SCOPED_TRACE(picture.name);
        const QImage image = decodePicture(test::deepPng(picture.png), 1600).image;
        EXPECT_EQ(image.size(), size);
        EXPECT_EQ(image.depth(), 32);
        EXPECT_TRUE(same(image.pixelColor(2, 2), picture.topLeft))
            << image.pixelColor(2, 2).name(QColor::HexArgb).toStdString();
        EXPECT_TRUE(same(image.pixelColor(61, 45), picture.bottomRight));
    }

    // Cut before its end chunk, or damaged at random, a deep PNG is read or refused: libpng never
    // reads past it.
    const QByteArray png = test::deepPng({{12, 8}, PNG_COLOR_TYPE_RGB_ALPHA, true, {}, quarterRows({12, 8}, 65535)});
    constexpr qsizetype kEndChunkSize = 12;
    for (qsizetype kept = 0; kept < png.size() - kEndChunkSize; ++kept)
        EXPECT_THROW(static_cast<void>(decodePicture(png.left(kept), 1600)), ImageFormatError) << kept;
    test::expectReadOrRefused(png, [](const QByteArray &damaged) { return decodePicture(damaged, 1600).image; });

    // A file gamma of 1 says the values are linear light: a fifth of full light is 124 in sRGB.
    const auto fifth = [size](int, quint16 *values) { std::fill_n(values, size.width(), quint16(13107)); };
    const QImage linear = decodePicture(test::deepPng({size, PNG_COLOR_TYPE_GRAY, false, 1.0, fifth}), 1600).image;
    ASSERT_TRUE(linear.colorSpace().isValid());
    EXPECT_NEAR(qRed(linear.convertedToColorSpace(QColorSpace::SRgb).pixel(0, 0)), 124, 2);
}

// An 8000 × 8000 picture of 16 bits a channel took 1 GB to decode.
TEST_F(PictureInputTest, DecodesALargeDeepPngUnderTheMemoryCeiling)
{
    const QSize size(8000, 8000);
    const QString path = file(test::deepPng({size, PNG_COLOR_TYPE_RGB, false, {}, quarterRows(size)}), u"deep.png"_s);
    ProcessedImage processed;
    const qint64 growth = peakMemoryGrowth([&] { processed = waitForTask(m_processor.process(path)); });
    EXPECT_LE(growth, kMaxDecodedBytes + 96 * kMegabyte);
    const QImage photo = QImage::fromData(processed.photo, "jpeg");
    EXPECT_EQ(photo.size(), QSize(1600, 1600));
    EXPECT_TRUE(test::near(photo.pixelColor(10, 10), test::kTopLeft));
    EXPECT_TRUE(test::near(photo.pixelColor(1590, 1590), test::kBottomRight));
}

} // namespace
} // namespace velto
