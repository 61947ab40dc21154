/*
 * Builds EXIF blocks and small pictures byte by byte for tests, and lists the segment markers of a
 * JPEG. exifBlock turns its fields into entries, works out where both directories and the long
 * values will lie, then writes them in that order. Its result goes to withExif, which puts it into
 * a JPEG such as encoded returns. The offsets are computed before anything is written, so
 * directorySize must match exactly what writeDirectory appends.
 */
#include "test_pictures.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace velto::test {

namespace {

constexpr quint16 kExifDirectoryTag = 34665;
constexpr quint16 kShortType = 3;
constexpr quint16 kAsciiType = 2;
constexpr quint16 kLongType = 4;
constexpr int kEntrySize = 12;

struct Entry {
    quint16 tag;
    quint16 type;
    quint32 count;
    QByteArray bytes; // the value, stored inline when it fits in four bytes
};

void append16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void append32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

Entry entryOf(const ExifField &field)
{
    if (const auto *number = std::get_if<quint16>(&field.value)) {
        QByteArray bytes;
        append16(bytes, *number);
        return {field.tag, kShortType, 1, bytes};
    }
    // The closing NUL belongs to an ASCII value and is counted: "abc" has count 4 and still fits
    // inline, "abcd" has 5 and does not.
    const QByteArray text = std::get<QByteArray>(field.value) + '\0';
    return {field.tag, kAsciiType, quint32(text.size()), text};
}

qsizetype directorySize(qsizetype entries)
{
    // A directory is a two-byte entry count, the entries, and a four-byte offset of the next
    // directory: two entries take 2 + 24 + 4 = 30 bytes.
    return 2 + entries * kEntrySize + 4;
}

// Writes one directory at `at`, its long values into `data`, which starts at `dataAt`.
void writeDirectory(QByteArray &out, QList<Entry> entries, QByteArray &data, qsizetype dataAt)
{
    // TIFF requires the entries of a directory in ascending tag order, whatever order the test
    // gave them in.
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.tag < b.tag; });
    append16(out, quint16(entries.size()));
    for (const Entry &entry : entries) {
        append16(out, entry.tag);
        append16(out, entry.type);
        append32(out, entry.count);
        if (entry.bytes.size() <= 4) {
            out.append(entry.bytes.leftJustified(4, '\0'));
        } else {
            // Offsets count from the TIFF header, not from "Exif". Both directories share `data`,
            // so its size before the append is where this value starts.
            append32(out, quint32(dataAt + data.size()));
            data.append(entry.bytes);
            // TIFF values start at even offsets. The pad byte is not in the entry's count: after a
            // 5-byte value the next one starts 6 further on.
            if (data.size() % 2 != 0)
                data.append('\0');
        }
    }
    append32(out, 0);
}

} // namespace

QByteArray exifBlock(const QList<ExifField> &fields)
{
    QList<Entry> image;
    QList<Entry> exif;
    for (const ExifField &field : fields)
        (field.directory == ExifField::Directory::image ? image : exif).append(entryOf(field));
    const qsizetype imageAt = 8;
    // The pointer to the sub-directory takes an entry of its own. With one field in each
    // directory, exifAt is 8 + 30 = 38 and dataAt is 38 + 18 = 56.
    const qsizetype exifAt = imageAt + directorySize(image.size() + (exif.isEmpty() ? 0 : 1));
    if (!exif.isEmpty()) {
        QByteArray pointer;
        append32(pointer, quint32(exifAt));
        image.append({kExifDirectoryTag, kLongType, 1, pointer});
    }
    const qsizetype dataAt = exifAt + (exif.isEmpty() ? 0 : directorySize(exif.size()));
    // The explicit length keeps the zero byte, which is half of the 16-bit number after "II".
    QByteArray tiff("II*\0", 4);
    append32(tiff, quint32(imageAt));
    QByteArray data;
    writeDirectory(tiff, image, data, dataAt);
    if (!exif.isEmpty())
        writeDirectory(tiff, exif, data, dataAt);
    return QByteArray("Exif\0\0", 6) + tiff + data;
}

QByteArray withExif(const QByteArray &jpeg, const QByteArray &block)
{
    QByteArray segment("\xFF\xE1");
    char length[2];
    // JPEG lengths are big-endian, unlike the TIFF data, and count their own two bytes but not the
    // marker. The block may hold at most 65533 bytes.
    qToBigEndian(quint16(block.size() + 2), length);
    segment.append(length, 2);
    segment.append(block);
    return jpeg.left(2) + segment + jpeg.mid(2);
}

QByteArray encoded(const QImage &image, const char *format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
    return bytes;
}

QImage quarters(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    const int halfWidth = size.width() / 2;
    const int halfHeight = size.height() / 2;
    QPainter painter(&image);
    painter.fillRect(0, 0, halfWidth, halfHeight, kTopLeft);
    // The right and lower quarters take the odd pixel, so a width of 5 splits into 2 and 3. A new
    // QImage is uninitialised, so the four must cover it.
    painter.fillRect(halfWidth, 0, size.width() - halfWidth, halfHeight, kTopRight);
    painter.fillRect(0, halfHeight, halfWidth, size.height() - halfHeight, kBottomLeft);
    painter.fillRect(halfWidth, halfHeight, size.width() - halfWidth, size.height() - halfHeight, kBottomRight);
    return image;
}

bool near(QColor pixel, QColor expected)
{
    constexpr int tolerance = 40;
    return std::abs(pixel.red() - expected.red()) <= tolerance &&
           std::abs(pixel.green() - expected.green()) <= tolerance &&
           std::abs(pixel.blue() - expected.blue()) <= tolerance;
}

QList<quint8> jpegMarkers(const QByteArray &jpeg)
{
    QList<quint8> markers;
    qsizetype at = 2;
    while (at + 4 <= jpeg.size() && quint8(jpeg[at]) == 0xFF) {
        const quint8 marker = quint8(jpeg[at + 1]);
        markers.append(marker);
        // Compressed data follows this segment with no length to step by. The marker itself is
        // already in the list.
        if (marker == 0xDA)
            break;
        // The length leaves out the two marker bytes: a length of 16 moves on by 18.
        at += 2 + qFromBigEndian<quint16>(jpeg.constData() + at + 2);
    }
    return markers;
}

void writeTestFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

} // namespace velto::test
