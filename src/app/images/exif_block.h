#pragma once

#include <QByteArray>

class QIODevice;

// Finding a picture's EXIF block without decoding its pixels.
namespace velto {

// The EXIF block of a JPEG: the payload of its first "Exif" APP1 segment, read segment by segment
// from the device's position up to the image data. Empty when the device holds no JPEG or the
// JPEG has no EXIF data.
[[nodiscard]] QByteArray exifBlockOfJpeg(QIODevice &device);

// The EXIF block of a whole picture file of any kind that carries one: a JPEG's APP1 segment, a
// PNG's eXIf chunk, a WebP's EXIF chunk, a Photoshop document's EXIF resource, or a TIFF file
// itself. Empty for anything else.
[[nodiscard]] QByteArray exifBlockOf(const QByteArray &picture);

} // namespace velto
