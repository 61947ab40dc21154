/*
 * Builds small Photoshop documents in memory and checks what the decoder makes of them. Most show
 * four coloured quarters, so a single pixel near each corner reveals swapped channels, misplaced
 * rows or wrong colour conversion. The first tests cover good documents of many modes, depths and
 * compressions, and the choice of decoder by signature. The later ones change header fields and
 * lengths, cut files short and damage bytes, and expect a refusal with ImageFormatError or, where
 * the pixels are all there, the right picture.
 */
#include "damaged_pictures.h"
#include "images/image_format_error.h"
#include "images/picture_decoding.h"
#include "images/psd_decoding.h"
#include "psd_documents.h"
#include "support/test_pictures.h"

#include <QtEndian>

#include <gtest/gtest.h>

namespace velto {
namespace {

using test::plane;
using test::PsdDocument;
using test::quarters;

// The quarters meet at x 20 and y 15, and the points sampled below, 2 or 3 pixels from the edges,
// lie well inside them.
constexpr QSize kSize(40, 30);

struct Expected {
    QColor topLeft;
    QColor topRight;
    QColor bottomLeft;
    QColor bottomRight;
};

// Also the colours that quarters() paints, so a document made from it should decode to these.
const Expected kQuarters{test::kTopLeft, test::kTopRight, test::kBottomLeft, test::kBottomRight};

// Allows for rounding in colour conversion: an expected 128 accepts 125 to 131. Alpha is not
// compared.
[[nodiscard]] bool same(QColor pixel, QColor expected)
{
    constexpr int tolerance = 3;
    return std::abs(pixel.red() - expected.red()) <= tolerance &&
           std::abs(pixel.green() - expected.green()) <= tolerance &&
           std::abs(pixel.blue() - expected.blue()) <= tolerance;
}

void expectQuarters(const QImage &image, const Expected &expected)
{
    // The size comes first because the fixed points below would lie outside a smaller image. A
    // failed assertion leaves only this helper, so the calling test carries on with its next case.
    ASSERT_EQ(image.size(), kSize);
    const auto at = [&image](int x, int y) { return image.pixelColor(x, y); };
    EXPECT_TRUE(same(at(2, 2), expected.topLeft)) << at(2, 2).name().toStdString();
    EXPECT_TRUE(same(at(37, 2), expected.topRight)) << at(37, 2).name().toStdString();
    EXPECT_TRUE(same(at(2, 27), expected.bottomLeft)) << at(2, 27).name().toStdString();
    EXPECT_TRUE(same(at(37, 27), expected.bottomRight)) << at(37, 27).name().toStdString();
}

// Planes are made at the same depth the header states, so the two cannot disagree. Version 2 is
// the PSB variant.
[[nodiscard]] PsdDocument rgbDocument(int depth, quint16 compression, quint16 version = 1, QSize size = kSize)
{
    return {.version = version,
            .mode = 3,
            .depth = depth,
            .size = size,
            .channels = test::rgbPlanes(quarters(size), depth),
            .compression = compression};
}

// A value per quarter of the picture.
[[nodiscard]] QByteArray quarterPlane(int depth, quint32 topLeft, quint32 topRight, quint32 bottomLeft,
                                      quint32 bottomRight)
{
    return plane(kSize, depth, [=](int x, int y) {
        const bool left = x < kSize.width() / 2;
        return y < kSize.height() / 2 ? (left ? topLeft : topRight) : (left ? bottomLeft : bottomRight);
    });
}

// A palette holds 256 reds, then 256 greens, then 256 blues, not triples. Index 1, the top right
// quarter, therefore fills bytes 1, 257 and 513. The unused entries stay black.
[[nodiscard]] QByteArray quarterPalette()
{
    QByteArray palette(768, '\0');
    for (int index = 0; index < 4; ++index) {
        const QColor colours[] = {test::kTopLeft, test::kTopRight, test::kBottomLeft, test::kBottomRight};
        palette[index] = char(colours[index].red());
        palette[256 + index] = char(colours[index].green());
        palette[512 + index] = char(colours[index].blue());
    }
    return palette;
}

TEST(PsdDecoding, ReadsTheMergedImageOfEveryModeDepthAndCompression)
{
    struct Case {
        const char *name;
        PsdDocument document;
        Expected expected;
    };
    // The fourth plane is 0 on the left half and 255 on the right, yet the expected colours stay
    // the plain quarters: the extra channel must not change them.
    PsdDocument withAlpha = rgbDocument(8, 1);
    withAlpha.channels.append(quarterPlane(8, 0, 255, 0, 255));
    // Sample values are written as stored. In 16 bits a grey of 128 is 128 × 257 = 32896. CMYK
    // stores 255 for no ink, so 255, 0, 0, 255 is red, and a black plane of 128 halves yellow to
    // 128, 128, 0. Lab scales L from 0–100 to 0–255 and shifts a and b by 128: red's 54.29, 80.8
    // and 69.9 become 138, 209 and 198.
    const Case cases[] = {
        {"RGB, 8 bits, raw", rgbDocument(8, 0), kQuarters},
        {"RGB, 8 bits, PackBits", rgbDocument(8, 1), kQuarters},
        {"RGB, 16 bits, PackBits", rgbDocument(16, 1), kQuarters},
        {"RGB, 32 bits, raw", rgbDocument(32, 0), kQuarters},
        {"RGB, 8 bits, zip", rgbDocument(8, 2), kQuarters},
        {"RGB, 8 bits, zip with prediction", rgbDocument(8, 3), kQuarters},
        {"RGB, 16 bits, zip with prediction", rgbDocument(16, 3), kQuarters},
        {"RGB, 32 bits, zip with prediction", rgbDocument(32, 3), kQuarters},
        {"PSB, RGB, 8 bits, PackBits", rgbDocument(8, 1, 2), kQuarters},
        {"PSB, RGB, 16 bits, raw", rgbDocument(16, 0, 2), kQuarters},
        {"RGB with a transparency channel, already laid on white", withAlpha, kQuarters},
        {"grayscale, 8 bits",
         {.mode = 1, .depth = 8, .size = kSize, .channels = {quarterPlane(8, 0, 255, 128, 64)}, .compression = 1},
         {Qt::black, Qt::white, QColor(128, 128, 128), QColor(64, 64, 64)}},
        {"grayscale, 16 bits",
         {.mode = 1, .depth = 16, .size = kSize, .channels = {quarterPlane(16, 0, 65535, 32896, 16448)}},
         {Qt::black, Qt::white, QColor(128, 128, 128), QColor(64, 64, 64)}},
        {"duotone, shown as its greys",
         {.mode = 8,
          .depth = 8,
          .size = kSize,
          .channels = {quarterPlane(8, 0, 255, 128, 64)},
          .colourModeData = QByteArray(40, 'd'),
          .compression = 1},
         {Qt::black, Qt::white, QColor(128, 128, 128), QColor(64, 64, 64)}},
        {"bitmap: set bits are black",
         {.mode = 0, .depth = 1, .size = kSize, .channels = {quarterPlane(1, 1, 0, 0, 1)}, .compression = 1},
         {Qt::black, Qt::white, Qt::white, Qt::black}},
        {"indexed",
         {.mode = 2,
          .depth = 8,
          .size = kSize,
          .channels = {quarterPlane(8, 0, 1, 2, 3)},
          .colourModeData = quarterPalette(),
          .compression = 1},
         kQuarters},
        {"CMYK, stored as the paper left uncovered",
         {.mode = 4,
          .depth = 8,
          .size = kSize,
          .channels = {quarterPlane(8, 255, 0, 0, 255), quarterPlane(8, 0, 255, 0, 255), quarterPlane(8, 0, 0, 255, 0),
                       quarterPlane(8, 255, 255, 255, 128)},
          .compression = 1},
         {Qt::red, Qt::green, Qt::blue, QColor(128, 128, 0)}},
        {"CMYK, 16 bits",
         {.mode = 4,
          .depth = 16,
          .size = kSize,
          .channels = {quarterPlane(16, 65535, 0, 0, 65535), quarterPlane(16, 0, 65535, 0, 65535),
                       quarterPlane(16, 0, 0, 65535, 0), quarterPlane(16, 65535, 65535, 65535, 65535)}},
         {Qt::red, Qt::green, Qt::blue, Qt::yellow}},
        {"Lab",
         {.mode = 9,
          .depth = 8,
          .size = kSize,
          // White, black, and sRGB red (L 53.2, a 80.1, b 67.2 under D50: 54.29, 80.8, 69.9).
          .channels = {quarterPlane(8, 255, 0, 138, 138), quarterPlane(8, 128, 128, 209, 209),
                       quarterPlane(8, 128, 128, 198, 198)},
          .compression = 1},
         {Qt::white, Qt::black, Qt::red, Qt::red}},
    };
    for (const Case &document : cases) {
        SCOPED_TRACE(document.name);
        expectQuarters(decodePsd(test::psdFile(document.document)), document.expected);
    }
}

// A document's bytes go through decodePicture by their signature, whatever the file is named.
TEST(PsdDecoding, IsChosenByItsSignature)
{
    // Only bytes and a size limit are passed, no name, so the signature alone can lead to the
    // Photoshop decoder. The limit of 1600 is far above the picture's 40 × 30.
    const DecodedPicture decoded = decodePicture(test::psdFile(rgbDocument(8, 1)), 1600);
    expectQuarters(decoded.image, kQuarters);
    EXPECT_FALSE(decoded.upright);
}

// The type given for T decides how many bytes are overwritten: quint16 replaces two, quint32 four,
// in the big-endian order the format uses. The bytes are taken by value, so the base document
// stays intact for the next case.
template <typename T>
[[nodiscard]] QByteArray patched(QByteArray bytes, qsizetype at, T value)
{
    qToBigEndian(value, bytes.data() + at);
    return bytes;
}

// Every length a document claims is checked against the file before it is used.
TEST(PsdDecoding, RefusesDamagedAndLyingDocuments)
{
    const QByteArray document = test::psdFile(rgbDocument(8, 1));
    constexpr qsizetype kChannelsAt = 12;
    constexpr qsizetype kHeightAt = 14;
    constexpr qsizetype kWidthAt = 18;
    constexpr qsizetype kDepthAt = 22;
    constexpr qsizetype kModeAt = 24;
    // Each of the three sections after the 26-byte header is only its four-byte length here,
    // giving 26, 30, 34 and then 38 for the image data. These offsets hold only while the base
    // document leaves the sections empty.
    constexpr qsizetype kColourModeLengthAt = 26;
    constexpr qsizetype kResourcesLengthAt = 30;
    constexpr qsizetype kLayersLengthAt = 34;
    constexpr qsizetype kImageDataAt = 38;
    // The mode says indexed but colourModeData stays empty, so the indices have no colours to
    // refer to.
    PsdDocument indexed = rgbDocument(8, 0);
    indexed.mode = 2;
    indexed.channels = {quarterPlane(8, 0, 1, 2, 3)};
    // Each case spoils one claim and leaves the rest valid, so a refusal points at that check. The
    // image data opens with a two-byte compression code, and PackBits row lengths follow it, so
    // kImageDataAt + 2 is the packed length of the first row.
    const std::pair<const char *, QByteArray> cases[] = {
        {"no channels", patched<quint16>(document, kChannelsAt, 0)},
        {"57 channels", patched<quint16>(document, kChannelsAt, 57)},
        {"no rows", patched<quint32>(document, kHeightAt, 0)},
        {"30000 x 30000 in a small file",
         patched<quint32>(patched<quint32>(document, kHeightAt, 30000), kWidthAt, 30000)},
        {"more rows than the file holds", patched<quint32>(document, kHeightAt, 3000)},
        {"a depth of 7 bits", patched<quint16>(document, kDepthAt, 7)},
        {"an unknown mode", patched<quint16>(document, kModeAt, 5)},
        {"multichannel", patched<quint16>(document, kModeAt, 7)},
        {"a colour-mode section past the end", patched<quint32>(document, kColourModeLengthAt, 0xFFFFFFF0)},
        {"a resource section past the end", patched<quint32>(document, kResourcesLengthAt, 0x7FFFFFFF)},
        {"a layer section past the end", patched<quint32>(document, kLayersLengthAt, 4000)},
        {"an unknown compression", patched<quint16>(document, kImageDataAt, 9)},
        {"a row claiming more packed bytes than follow", patched<quint16>(document, kImageDataAt + 2, 60000)},
        {"an indexed document without its palette", test::psdFile(indexed)},
        {"a version 3", patched<quint16>(document, 4, 3)},
    };
    for (const auto &[name, bytes] : cases) {
        SCOPED_TRACE(name);
        EXPECT_THROW(static_cast<void>(decodePsd(bytes)), ImageFormatError);
    }
}

// Cut anywhere, or with bytes changed at random, a document is read or refused with the user's
// message; the sanitizers watch every read. Only a zlib stream's checksum may go missing
// unnoticed: every pixel is there before it.
TEST(PsdDecoding, SurvivesEveryTruncationAndRandomDamage)
{
    // The loop below decodes the file once for every possible length, so the picture is kept tiny.
    const QSize size(6, 4);
    // QImage equality also compares the pixel format, hence the conversion to the one the decoder
    // is expected to return.
    const QImage whole = quarters(size).convertToFormat(QImage::Format_RGB32);
    for (const PsdDocument &document :
         {rgbDocument(8, 1, 1, size), rgbDocument(16, 3, 2, size), rgbDocument(32, 0, 1, size)}) {
        const QByteArray file = test::psdFile(document);
        // Starts from an empty file and stops one byte short of the whole one.
        for (qsizetype kept = 0; kept < file.size(); ++kept) {
            SCOPED_TRACE(kept);
            try {
                // When decoding throws, both checks are skipped and the cut counts as refused.
                // When it succeeds, the picture must be complete and the document zip-compressed,
                // code 2 or 3; a raw or PackBits document that still decodes after a cut fails the
                // second check.
                EXPECT_EQ(decodePicture(file.left(kept), 1600).image, whole);
                EXPECT_GE(document.compression, 2);
            } catch (const ImageFormatError &) {
            }
        }
        // Damaged bytes go straight to decodePsd, so a spoiled signature still reaches this
        // decoder instead of being turned away or sent elsewhere by decodePicture.
        test::expectReadOrRefused(file, [](const QByteArray &damaged) { return decodePsd(damaged); });
    }
}

} // namespace
} // namespace velto
