#pragma once

#include <QImage>
#include <QSize>
#include <QtGlobal>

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

// Refuses, with ImageFormatError, a picture whose size is empty or beyond the limits above when
// decoded into `format`.
void requireDecodable(qint64 width, qint64 height, QImage::Format format = QImage::Format_ARGB32);

// The same for a picture whose size and format a reader reports before decoding.
void requireDecodable(QSize size, QImage::Format format);

} // namespace velto
