/*
 * Writes GIF and TGA files by hand from a QImage, for tests of reading them. The TGA is a header,
 * plain pixels and a footer. The GIF needs LZW data, so gifFile reduces the picture to palette
 * indices, uncompressedLzw turns these into codes, and CodeWriter packs the codes into bytes,
 * which gifFile finally cuts into blocks.
 */
#include "raster_pictures.h"

#include <QtEndian>

namespace velto::test {

namespace {

template <typename T>
void appendLittle(QByteArray &bytes, T value)
{
    char buffer[sizeof(T)];
    qToLittleEndian(value, buffer);
    bytes.append(buffer, sizeof(T));
}

// Codes of 9 bits, least significant bit first.
class CodeWriter
{
public:
    // At most 7 bits wait between calls, so 9 more fit easily. Writing 256 gives byte 0x00 and
    // leaves one bit; writing 5 then gives 0x0B and leaves two. Codes must stay below 512, as
    // nothing masks them.
    void write(int code)
    {
        m_pending |= quint32(code) << m_pendingBits;
        m_pendingBits += 9;
        while (m_pendingBits >= 8) {
            m_bytes.append(char(m_pending & 0xFF));
            m_pending >>= 8;
            m_pendingBits -= 8;
        }
    }
    // Flushes the last bits, padded with zeros. Call it once, after the last code.
    [[nodiscard]] QByteArray finished()
    {
        if (m_pendingBits > 0)
            m_bytes.append(char(m_pending & 0xFF));
        return m_bytes;
    }

private:
    QByteArray m_bytes;
    quint32 m_pending = 0;
    int m_pendingBits = 0;
};

// Every index is its own code; a clear code before the table would grow past 9 bits keeps the
// code size fixed.
[[nodiscard]] QByteArray uncompressedLzw(const QImage &indexed)
{
    constexpr int kClear = 256;
    constexpr int kEnd = 257;
    // A decoder adds an entry for each code after the first, from 258 on. 250 codes fill it up to
    // 506, short of the 512 where codes would grow to 10 bits.
    constexpr int kCodesPerClear = 250;
    CodeWriter codes;
    // Starts as if full, so that the stream opens with a clear code.
    int sinceClear = kCodesPerClear;
    for (int y = 0; y < indexed.height(); ++y) {
        for (int x = 0; x < indexed.width(); ++x) {
            if (sinceClear == kCodesPerClear) {
                codes.write(kClear);
                sinceClear = 0;
            }
            codes.write(indexed.pixelIndex(x, y));
            ++sinceClear;
        }
    }
    codes.write(kEnd);
    return codes.finished();
}

} // namespace

QByteArray gifFile(const QImage &image)
{
    const QImage indexed = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    QByteArray bytes("GIF89a");
    appendLittle<quint16>(bytes, quint16(image.width()));
    appendLittle<quint16>(bytes, quint16(image.height()));
    bytes.append(char(0xF7)); // a global table of 256 colours
    bytes.append(2, '\0');
    // The header promises 256 entries, so a shorter palette is filled up with black.
    for (int index = 0; index < 256; ++index) {
        const QRgb colour = index < indexed.colorCount() ? indexed.color(index) : 0;
        bytes.append(char(qRed(colour))).append(char(qGreen(colour))).append(char(qBlue(colour)));
    }
    bytes.append(',');
    appendLittle<quint16>(bytes, 0);
    appendLittle<quint16>(bytes, 0);
    appendLittle<quint16>(bytes, quint16(image.width()));
    appendLittle<quint16>(bytes, quint16(image.height()));
    bytes.append('\0');
    bytes.append(char(8)); // the smallest code size of 256 colours
    const QByteArray data = uncompressedLzw(indexed);
    // A block's length is a single byte, hence 255 at most; the zero written after the loop ends
    // the chain.
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        bytes.append(char(block.size())).append(block);
    }
    bytes.append('\0').append(';');
    return bytes;
}

// The footer's text is given as 18 bytes to include its closing zero byte, which belongs to the
// signature.
QByteArray tgaFile(const QImage &image)
{
    QByteArray bytes(18, '\0');
    bytes[2] = 2; // uncompressed true colour
    qToLittleEndian(quint16(image.width()), bytes.data() + 12);
    qToLittleEndian(quint16(image.height()), bytes.data() + 14);
    bytes[16] = 24;
    bytes[17] = 0x20; // first row at the top
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // TGA stores blue first.
            bytes.append(char(qBlue(pixel))).append(char(qGreen(pixel))).append(char(qRed(pixel)));
        }
    }
    // Version 2's footer: no extension or developer areas.
    return bytes + QByteArray(8, '\0') + QByteArray("TRUEVISION-XFILE.", 18);
}

} // namespace velto::test
