/*
 * Checks the PVR reader against textures written by pvrFile. The helpers build small two-colour
 * textures whose left and right halves show at once whether channel order, bit layout and value
 * conversion are right. One test decodes each supported layout and compares a pixel from either
 * half; the others require ImageFormatError for unsupported formats, for headers that promise more
 * than the file holds and for every shortened file. The helpers fix the picture at kWidth by
 * kHeight, so the texel data given to texture must match that size.
 */
#include "damaged_pictures.h"
#include "images/image_format_error.h"
#include "images/picture_decoding.h"
#include "images/pvr_decoding.h"
#include "pvr_textures.h"

#include <QtEndian>
#include <qfloat16.h>

#include <gtest/gtest.h>

#include <bit>
#include <functional>

namespace velto {
namespace {

using test::PvrTexture;

// Width and height differ, so swapping the two in the header or the reader shows up in the size
// check.
constexpr quint32 kWidth = 8;
constexpr quint32 kHeight = 4;

// Texels of a texture whose left half is the first colour and right half the second, each texel
// written by `texel`.
[[nodiscard]] QByteArray halves(const std::function<QByteArray(bool left)> &texel)
{
    // Rows follow one another without padding, each with four left texels and then four right
    // ones. The size of a texel is whatever the callback returns, so both sides must return the
    // same number of bytes.
    QByteArray texels;
    for (quint32 y = 0; y < kHeight; ++y) {
        for (quint32 x = 0; x < kWidth; ++x)
            texels += texel(x < kWidth / 2);
    }
    return texels;
}

// T is named by the caller and sets the bytes per value, so quint16 serves for packed texels as
// well as for 16-bit channels.
template <typename T>
[[nodiscard]] QByteArray little(std::initializer_list<T> values)
{
    QByteArray bytes;
    for (const T value : values) {
        char buffer[sizeof(T)];
        qToLittleEndian(value, buffer);
        bytes.append(buffer, sizeof(T));
    }
    return bytes;
}

[[nodiscard]] QByteArray bytesOf(std::initializer_list<quint8> values)
{
    return little<quint8>(values);
}

[[nodiscard]] PvrTexture texture(quint64 pixelFormat, quint32 channelType, QByteArray texels)
{
    // Flags, colour space and metadata keep the defaults of PvrTexture, which means sRGB. Cases
    // that need others change the returned texture.
    return {.pixelFormat = pixelFormat,
            .channelType = channelType,
            .width = kWidth,
            .height = kHeight,
            .texels = std::move(texels)};
}

[[nodiscard]] quint64 format(const char *names, std::initializer_list<quint8> bits)
{
    return PvrTexture::pixelFormatOf(names, bits);
}

// Compares channel by channel with a little slack, as scaling, undoing premultiplication and
// converting linear light all round. Alpha counts too, so a lost alpha channel fails.
[[nodiscard]] bool same(QColor pixel, QColor expected)
{
    constexpr int tolerance = 2;
    return std::abs(pixel.red() - expected.red()) <= tolerance &&
           std::abs(pixel.green() - expected.green()) <= tolerance &&
           std::abs(pixel.blue() - expected.blue()) <= tolerance &&
           std::abs(pixel.alpha() - expected.alpha()) <= tolerance;
}

TEST(PvrDecoding, ReadsUncompressedTexturesOfEveryLayout)
{
    constexpr quint32 kUnsignedByte = 0;
    constexpr quint32 kUnsignedShort = 4;
    constexpr quint32 kFloat = 12;
    // Each case holds a texture and the colours expected in its halves; the name only labels a
    // failure.
    struct Case {
        const char *name;
        PvrTexture texture;
        QColor left;
        QColor right;
    };
    PvrTexture withMetadata = texture(format("rgba", {8, 8, 8, 8}), kUnsignedByte, halves([](bool left) {
                                          return left ? bytesOf({255, 0, 0, 255}) : bytesOf({0, 0, 255, 255});
                                      }));
    // The metadata stands between header and texels. A reader that failed to skip these 20 bytes
    // would be five RGBA texels off, and pixel (1, 1) would show texel 4, which is blue instead of
    // red.
    withMetadata.metadata = QByteArray(20, 'm');
    PvrTexture premultiplied = texture(format("rgba", {8, 8, 8, 8}), kUnsignedByte, halves([](bool left) {
                                           return left ? bytesOf({128, 0, 0, 128}) : bytesOf({0, 0, 0, 0});
                                       }));
    // Marks the colours as already multiplied by alpha. Red 128 at alpha 128 must therefore come
    // out as 128 * 255 / 128 = 255, and alpha 0 must not lead to a division by zero.
    premultiplied.flags = 0x02;
    PvrTexture linearFloats =
        texture(format("rgba", {32, 32, 32, 32}), kFloat, halves([](bool left) {
                    // Linear 0.2 is about 0.4845 in sRGB, which is 124 of 255. On the right, 4.0
                    // must be clipped to 255 and -1.0 to 0 rather than wrap.
                    return left ? little<quint32>({std::bit_cast<quint32>(1.0f), 0, std::bit_cast<quint32>(0.2f),
                                                   std::bit_cast<quint32>(1.0f)})
                                : little<quint32>({std::bit_cast<quint32>(4.0f), std::bit_cast<quint32>(-1.0f), 0,
                                                   std::bit_cast<quint32>(1.0f)});
                }));
    // 0 stands for linear values, so the reader has to convert them to sRGB.
    linearFloats.colourSpace = 0;
    const Case cases[] = {
        {"RGBA 8888", withMetadata, Qt::red, Qt::blue},
        {"RGB 888", texture(format("rgb", {8, 8, 8}), kUnsignedByte, halves([](bool left) {
                                // Three bytes to a texel, so a reader that assumes four would
                                // drift. The right colour has three different values, which
                                // exposes swapped channels.
                                return left ? bytesOf({0, 255, 0}) : bytesOf({10, 20, 30});
                            })),
         Qt::green, QColor(10, 20, 30)},
        {"BGRA 8888", texture(format("bgra", {8, 8, 8, 8}), kUnsignedByte, halves([](bool left) {
                                  return left ? bytesOf({255, 0, 0, 255}) : bytesOf({0, 0, 255, 128});
                              })),
         Qt::blue, QColor(255, 0, 0, 128)},
        {"luminance 8",
         texture(format("l", {8}), kUnsignedByte, halves([](bool left) { return bytesOf({quint8(left ? 0 : 200)}); })),
         Qt::black, QColor(200, 200, 200)},
        {"luminance and alpha 88", texture(format("la", {8, 8}), kUnsignedByte, halves([](bool left) {
                                               return left ? bytesOf({255, 255}) : bytesOf({100, 128});
                                           })),
         Qt::white, QColor(100, 100, 100, 128)},
        {"RGB 565, red in the top bits", texture(format("rgb", {5, 6, 5}), kUnsignedShort, halves([](bool left) {
                                                     // The first named channel takes the highest bits:
                                                     // 0xF800 is the top five, red, and 0x07E0 the middle
                                                     // six, green.
                                                     return little<quint16>({quint16(left ? 0xF800 : 0x07E0)});
                                                 })),
         Qt::red, Qt::green},
        {"RGBA 4444", texture(format("rgba", {4, 4, 4, 4}), kUnsignedShort, halves([](bool left) {
                                  // One hex digit per channel from the top: 0x00FF has only blue
                                  // and alpha set, 0xF00F only red and alpha.
                                  return little<quint16>({quint16(left ? 0x00FF : 0xF00F)});
                              })),
         Qt::blue, Qt::red},
        {"RGBA 16161616",
         texture(format("rgba", {16, 16, 16, 16}), kUnsignedShort, halves([](bool left) {
                     // 32896 is 128 * 257, so it comes down to exactly 128 in 8 bits.
                     return left ? little<quint16>({65535, 0, 0, 65535}) : little<quint16>({0, 32896, 0, 65535});
                 })),
         Qt::red, QColor(0, 128, 0)},
        {"RGBA half floats", texture(format("rgba", {16, 16, 16, 16}), kFloat, halves([](bool left) {
                                         const auto half = [](float value) {
                                             return std::bit_cast<quint16>(qfloat16(value));
                                         };
                                         // These floats keep the default sRGB colour space, so 0.5
                                         // is only scaled, to about 128, without the conversion
                                         // that the linear case goes through.
                                         return left ? little<quint16>({half(1), half(1), half(1), half(1)})
                                                     : little<quint16>({half(0), half(0), half(0.5f), half(1)});
                                     })),
         Qt::white, QColor(0, 0, 128)},
        {"linear floats, clipped", linearFloats, QColor(255, 0, 124), QColor(255, 0, 0)},
        {"premultiplied", premultiplied, QColor(255, 0, 0, 128), QColor(0, 0, 0, 0)},
    };
    for (const Case &item : cases) {
        SCOPED_TRACE(item.name);
        const QImage image = decodePicture(test::pvrFile(item.texture), 1600).image;
        // Stops the test on a wrong size, before pixels are read at positions that might not
        // exist.
        ASSERT_EQ(image.size(), QSize(kWidth, kHeight));
        // The two pixels lie inside their halves and in different rows, so a wrong row length is
        // likely to show as well.
        const QColor left = image.pixelColor(1, 1);
        const QColor right = image.pixelColor(6, 2);
        EXPECT_TRUE(same(left, item.left)) << left.name(QColor::HexArgb).toStdString();
        EXPECT_TRUE(same(right, item.right)) << right.name(QColor::HexArgb).toStdString();
    }
}

TEST(PvrDecoding, RefusesCompressedDamagedAndLyingTextures)
{
    // A sound texture of 8 * 4 * 4 = 128 texel bytes. Each case changes a copy of it in one
    // respect, so that the refusal can be put down to that change.
    const PvrTexture good = texture(format("rgba", {8, 8, 8, 8}), 0, QByteArray(kWidth * kHeight * 4, '\x7F'));
    const auto with = [&good](const std::function<void(PvrTexture &)> &change) {
        PvrTexture changed = good;
        change(changed);
        return test::pvrFile(changed);
    };
    // With the upper four bytes zero, as in 3 and 22, the pixel format is the number of a
    // compressed format instead of channel names. Height 5 needs 160 bytes where the file has 128.
    // 65536 x 65536 x 4 is 2^34, which wraps to 0 in 32 bits, and the 4G square at four bytes a
    // texel overflows even 64 bits, so the reader has to check sizes without trusting a plain
    // product.
    const std::pair<const char *, QByteArray> cases[] = {
        {"PVRTC, a compressed format", with([](PvrTexture &t) { t.pixelFormat = 3; })},
        {"ETC2, a compressed format", with([](PvrTexture &t) { t.pixelFormat = 22; })},
        {"a signed channel type", with([](PvrTexture &t) { t.channelType = 1; })},
        {"an unknown channel type", with([](PvrTexture &t) { t.channelType = 40; })},
        {"alpha alone", with([](PvrTexture &t) { t.pixelFormat = format("a", {8}); })},
        {"15 bits packed", with([](PvrTexture &t) {
             t.pixelFormat = format("rgb", {5, 5, 5});
         })},
        {"channels of different byte widths", with([](PvrTexture &t) {
             t.pixelFormat = format("rg", {8, 16});
         })},
        {"no width", with([](PvrTexture &t) { t.width = 0; })},
        {"more texels than the file holds", with([](PvrTexture &t) { t.height = 5; })},
        {"65536 x 65536 in a small file", with([](PvrTexture &t) { t.width = t.height = 65536; })},
        {"4G x 4G", with([](PvrTexture &t) { t.width = t.height = 0xFFFFFFFF; })},
    };
    for (const auto &[name, bytes] : cases) {
        SCOPED_TRACE(name);
        EXPECT_THROW(static_cast<void>(decodePvr(bytes)), ImageFormatError);
    }
    // A metadata size past the end, without the bytes to back it.
    QByteArray lying = test::pvrFile(good);
    // The metadata size is the last field of the 52-byte header, at offset 48. Added to 52 in 32
    // bits, this value would wrap to 36 and seem to fit the file.
    qToLittleEndian<quint32>(0xFFFFFFF0, lying.data() + 48);
    EXPECT_THROW(static_cast<void>(decodePvr(lying)), ImageFormatError);
}

TEST(PvrDecoding, SurvivesEveryTruncationAndRandomDamage)
{
    const QByteArray file =
        test::pvrFile(texture(format("rgba", {4, 4, 4, 4}), 4, QByteArray(kWidth * kHeight * 2, 'x')));
    // Every proper prefix must be refused, from the empty file to the one lacking a single byte.
    // That holds because the texels end the file and none of them is spare: 52 bytes of header and
    // 64 of texels.
    for (qsizetype size = 0; size < file.size(); ++size) {
        SCOPED_TRACE(size);
        EXPECT_THROW(static_cast<void>(decodePicture(file.left(size), 1600)), ImageFormatError);
    }
    // Damaged copies go straight to decodePvr, whereas the shortened ones above go through
    // decodePicture.
    test::expectReadOrRefused(file, [](const QByteArray &damaged) { return decodePvr(damaged); });
}

} // namespace
} // namespace velto
