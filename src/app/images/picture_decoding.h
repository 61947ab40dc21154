#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <functional>

// Decoding the pictures the program takes in, each by the reader its content calls for.
namespace velto {

struct DecodedPicture {
    QImage image;
    // Whether the reader has turned the picture upright itself.
    bool upright = false;
    // The whole picture's size, turned as the image is: larger than the image when the reader
    // decoded it smaller.
    QSize wholeSize;
};

// The size to decode a picture at, given its whole size turned as it is decoded; never larger.
using DecodeSize = std::function<QSize(QSize whole)>;

// Decodes a picture of one of the kinds of PictureKind, chosen by its bytes alone. Readers that
// can decode a large picture smaller do so down to no less than `decodeSize` asks; the others give
// it whole. Raises ImageFormatError for bytes of any other kind, a damaged picture, or one beyond
// the decoding limits.
[[nodiscard]] DecodedPicture decodePicture(const QByteArray &bytes, const DecodeSize &decodeSize);

// The same, down to no less than fittedSize(size, longestSide).
[[nodiscard]] DecodedPicture decodePicture(const QByteArray &bytes, int longestSide);

// The same for a JPEG alone: anything else raises ImageFormatError.
[[nodiscard]] QImage decodeJpeg(const QByteArray &bytes, int longestSide);

} // namespace velto
