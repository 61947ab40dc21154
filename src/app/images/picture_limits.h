#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QtGlobal>

#include <optional>

// How much a picture may cost before it is read or decoded. Every reader checks the sizes a file
// claims against these before it allocates anything for them.
namespace velto {

// The largest picture file read: camera pictures, even 16-bit TIFFs of a 48 MP camera, are
// smaller; anything larger is refused before a byte of it is read.
inline constexpr qint64 kMaxPictureFileBytes = qint64(256) << 20;

// The most pixels decoded: a 48 MP camera picture fits, a picture crafted to exhaust the memory
// does not.
inline constexpr qint64 kMaxPixels = 64'000'000;

// The most memory a decoded picture may take: kMaxPixels at 8 bits a channel. Deeper pictures are
// decoded at 8 bits where the program has its own reader, and held to this ceiling otherwise.
inline constexpr qint64 kMaxDecodedBytes = kMaxPixels * 4;

// Why a picture whose size is empty or beyond the limits above when decoded into `format` is
// refused; none for one within them. Inline: the picture codecs' module holds to it too.
[[nodiscard]] inline std::optional<QString> beyondDecodingLimits(qint64 width, qint64 height,
                                                                 QImage::Format format = QImage::Format_ARGB32)
{
    if (width <= 0 || height <= 0)
        return QStringLiteral("the picture has no size");
    // Each side is checked first, so that their product cannot overflow.
    if (width > kMaxPixels || height > kMaxPixels || width * height > kMaxPixels)
        return QStringLiteral("the picture has too many pixels");
    const qint64 bitsPerPixel = QImage::toPixelFormat(format).bitsPerPixel();
    if (width * height * bitsPerPixel / 8 > kMaxDecodedBytes)
        return QStringLiteral("the picture would take too much memory");
    return std::nullopt;
}

// Refuses, with ImageFormatError, a picture beyondDecodingLimits() refuses.
void requireDecodable(qint64 width, qint64 height, QImage::Format format = QImage::Format_ARGB32);

// The same for a picture whose size and format a reader reports before decoding.
void requireDecodable(QSize size, QImage::Format format);

} // namespace velto
