/*
 * Recognises a picture file by its first bytes and pulls out its EXIF block by stepping over
 * segments or chunks by their stated lengths. JPEG is read from a device, so a caller with a file
 * need not load all of it; the other kinds are searched in memory. A malformed or cut-off JPEG or
 * WebP gives an empty block rather than an error.
 */
#include "exif_block.h"

#include "png_chunks.h"
#include "psd_file.h"

#include <QBuffer>
#include <QIODevice>
#include <QtEndian>

namespace velto {

namespace {

constexpr char kExifSignature[] = "Exif\0\0";
// Given explicitly because the signature ends in two zero bytes, where a search for the terminator
// would stop after 4.
constexpr qsizetype kExifSignatureSize = 6;

constexpr uchar kMarkerStart = 0xFF;
constexpr uchar kStartOfImage = 0xD8;
constexpr uchar kStartOfScan = 0xDA;
constexpr uchar kEndOfImage = 0xD9;
constexpr uchar kApp1 = 0xE1;

[[nodiscard]] bool readByte(QIODevice &device, uchar &byte)
{
    char c = 0;
    if (!device.getChar(&c))
        return false;
    byte = static_cast<uchar>(c);
    return true;
}

// The next marker code, past any fill bytes; 0 at the end of the data.
[[nodiscard]] uchar nextMarker(QIODevice &device)
{
    uchar byte = 0;
    // A byte other than 0xFF where a marker should start also gives 0, so the caller stops instead
    // of searching for the next marker.
    if (!readByte(device, byte) || byte != kMarkerStart)
        return 0;
    while (byte == kMarkerStart) {
        if (!readByte(device, byte))
            return 0;
    }
    return byte;
}

[[nodiscard]] QByteArray pngExif(const QByteArray &png)
{
    const std::optional<QList<PngChunk>> chunks = pngChunks(png);
    if (!chunks)
        return {};
    for (const PngChunk &chunk : *chunks) {
        if (chunk.type == "eXIf")
            return chunk.data.toByteArray();
    }
    return {};
}

// Walks a WebP's RIFF chunks (type, little-endian length, data padded to even) for "EXIF".
[[nodiscard]] QByteArray webpExif(const QByteArray &webp)
{
    // The chunks begin after "RIFF", a 4-byte size and "WEBP".
    qsizetype at = 12;
    while (at + 8 <= webp.size()) {
        const QByteArrayView chunkType(webp.constData() + at, 4);
        const quint32 length = qFromLittleEndian<quint32>(webp.constData() + at + 4);
        // The loop condition leaves at least the 8 header bytes, so the subtraction cannot go
        // below zero.
        if (length > quint32(webp.size() - at - 8))
            return {};
        if (chunkType == "EXIF")
            return webp.mid(at + 8, length);
        // A length of 5 moves on by 8 + 5 + 1 = 14 bytes, the last one being padding.
        at += 8 + qsizetype(length) + qsizetype(length % 2);
    }
    return {};
}

} // namespace

QByteArray exifBlockOfJpeg(QIODevice &device)
{
    uchar marker = nextMarker(device);
    if (marker != kStartOfImage)
        return {};
    for (;;) {
        marker = nextMarker(device);
        if (marker == 0 || marker == kStartOfScan || marker == kEndOfImage)
            return {};
        uchar high = 0;
        uchar low = 0;
        if (!readByte(device, high) || !readByte(device, low))
            return {};
        // The stored length counts its own two bytes: 0x00 0x10 means 16, so 14 bytes of payload
        // follow. A value below 2 is malformed.
        const int length = (high << 8 | low) - 2;
        if (length < 0)
            return {};
        if (marker == kApp1) {
            QByteArray payload = device.read(length);
            if (payload.size() != length)
                return {};
            // APP1 also carries other data such as XMP, so a segment without the signature is
            // passed over and the walk goes on. The signature stays in the returned block.
            if (payload.startsWith(QByteArrayView(kExifSignature, kExifSignatureSize)))
                return payload;
        } else if (device.skip(length) != length) {
            return {};
        }
    }
}

QByteArray exifBlockOf(const QByteArray &picture)
{
    if (picture.startsWith("\xFF\xD8")) {
        QBuffer buffer;
        buffer.setData(picture);
        buffer.open(QIODevice::ReadOnly);
        return exifBlockOfJpeg(buffer);
    }
    if (picture.startsWith("\x89PNG\r\n\x1A\n"))
        return pngExif(picture);
    if (picture.startsWith("RIFF") && picture.mid(8, 4) == "WEBP")
        return webpExif(picture);
    // The big-endian mark contains a zero byte, so its length is given as 4 instead of being found
    // from the terminator.
    if (picture.startsWith("II*") || picture.startsWith(QByteArrayView("MM\0*", 4)))
        return picture;
    if (picture.startsWith("8BPS"))
        return psdExif(picture);
    return {};
}

} // namespace velto
