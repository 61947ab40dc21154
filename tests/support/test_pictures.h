#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <variant>

// Pictures made by the tests, with EXIF data written by hand, so that what the program reads is
// checked against bytes it did not write itself.
namespace velto::test {

// One entry of a hand-written EXIF block: a SHORT number or an ASCII text, in the first image
// directory or in its EXIF sub-directory.
struct ExifField {
    enum class Directory { image, exif };
    Directory directory = Directory::image;
    quint16 tag = 0;
    std::variant<quint16, QByteArray> value;
};

// The EXIF tags the tests write.
inline constexpr quint16 kOrientationTag = 274;
inline constexpr quint16 kDateTimeTag = 306;
inline constexpr quint16 kDateTimeOriginalTag = 36867;
inline constexpr quint16 kDateTimeDigitizedTag = 36868;
inline constexpr quint16 kGpsInfoTag = 34853;

// An EXIF block as a JPEG carries it: "Exif\0\0", then a little-endian TIFF structure.
[[nodiscard]] QByteArray exifBlock(const QList<ExifField> &fields);

// The JPEG with the block as an APP1 segment right after its start marker.
[[nodiscard]] QByteArray withExif(const QByteArray &jpeg, const QByteArray &block);

[[nodiscard]] QByteArray encoded(const QImage &image, const char *format, int quality = -1);

// A picture of four coloured quarters, to tell which way up it is: top left red, top right
// green, bottom left blue, bottom right yellow.
[[nodiscard]] QImage quarters(QSize size);
inline const QColor kTopLeft = Qt::red;
inline const QColor kTopRight = Qt::green;
inline const QColor kBottomLeft = Qt::blue;
inline const QColor kBottomRight = Qt::yellow;

// Whether the pixel is within a JPEG's error of the colour.
[[nodiscard]] bool near(QColor pixel, QColor expected);

// The markers of a JPEG's segments up to its image data: what it carries besides pixels.
[[nodiscard]] QList<quint8> jpegMarkers(const QByteArray &jpeg);
inline constexpr quint8 kApp1Marker = 0xE1;
inline constexpr quint8 kCommentMarker = 0xFE;

void writeTestFile(const QString &path, const QByteArray &bytes);

} // namespace velto::test
