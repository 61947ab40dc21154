/*
 * Builds PSD and PSB files in memory, byte by byte, for tests to read back. rgbPlanes turns an
 * image into big-endian channel planes by way of plane; the caller puts them in a PsdDocument with
 * matching size and depth, and psdFile writes the header, the length-prefixed sections and then
 * the merged image. imageData cuts the planes back into rows and stores them raw, packed or
 * deflated, as the document's compression asks. plane and rowBytesOf compute the row length
 * separately, so the two formulas must stay in step.
 */
#include "psd_documents.h"

#include <QtEndian>

#include <zlib.h>

#include <gtest/gtest.h>

#include <bit>
#include <cmath>

namespace velto::test {

namespace {

// Callers name T explicitly, because it sets the width of the field in the file: a plain 0 takes
// eight bytes as quint64 and four as quint32.
template <typename T>
void appendBig(QByteArray &bytes, T value)
{
    char buffer[sizeof(T)];
    qToBigEndian(value, buffer);
    bytes.append(buffer, sizeof(T));
}

[[nodiscard]] qsizetype rowBytesOf(const PsdDocument &document)
{
    // Rounds up to whole bytes: 10 pixels of 1 bit take (10 + 7) / 8 = 2 bytes.
    return (qsizetype(document.size.width()) * document.depth + 7) / 8;
}

// PackBits with literal runs alone, and repeats of three bytes or more.
[[nodiscard]] QByteArray packed(QByteArrayView row)
{
    QByteArray out;
    qsizetype at = 0;
    while (at < row.size()) {
        qsizetype repeat = 1;
        while (at + repeat < row.size() && repeat < 128 && row[at + repeat] == row[at])
            ++repeat;
        if (repeat >= 3) {
            // A run's header is 1 minus its length, so 3 gives -2 and the longest run, 128, gives
            // -127. The value -128, which PackBits treats as no operation, is never written.
            out.append(char(1 - repeat));
            out.append(row[at]);
            at += repeat;
            continue;
        }
        const qsizetype literal = std::min<qsizetype>(128, row.size() - at);
        qsizetype length = 1;
        // The literal ends just before three equal bytes, so that the next round can store them as
        // a run. For A A B B B it stops at length 2, giving 1 A A and then -2 B.
        while (length < literal && !(at + length + 2 < row.size() && row[at + length] == row[at + length + 1] &&
                                     row[at + length] == row[at + length + 2]))
            ++length;
        out.append(char(length - 1));
        out.append(row.sliced(at, length));
        at += length;
    }
    return out;
}

// Each value as its difference from the one before it; 32-bit values split into byte runs first.
[[nodiscard]] QByteArray predicted(QByteArray row, int depth)
{
    if (depth == 32) {
        const qsizetype width = row.size() / 4;
        QByteArray runs(row.size(), 0);
        for (qsizetype x = 0; x < width; ++x) {
            // Gathers the first bytes of all values, then the second bytes, and so on: a0 a1 a2 a3
            // b0 b1 b2 b3 becomes a0 b0 a1 b1 a2 b2 a3 b3. The byte differences below then run
            // across the whole row, over the borders between these runs.
            for (qsizetype byte = 0; byte < 4; ++byte)
                runs[byte * width + x] = row[x * 4 + byte];
        }
        row = runs;
    }
    if (depth == 16) {
        // Works from the end backwards, so that the value before is still the original when it is
        // subtracted. Differences wrap modulo 65536.
        for (qsizetype at = row.size() - 2; at >= 2; at -= 2) {
            const quint16 value =
                qFromBigEndian<quint16>(row.constData() + at) - qFromBigEndian<quint16>(row.constData() + at - 2);
            qToBigEndian(value, row.data() + at);
        }
        return row;
    }
    for (qsizetype at = row.size() - 1; at >= 1; --at)
        row[at] = char(row[at] - row[at - 1]);
    return row;
}

[[nodiscard]] QByteArray deflated(const QByteArray &data)
{
    // size goes in as the room available, the worst case from compressBound, and comes back as the
    // bytes written, to which the buffer is then cut.
    uLongf size = compressBound(uLong(data.size()));
    QByteArray out(qsizetype(size), 0);
    EXPECT_EQ(compress2(reinterpret_cast<Bytef *>(out.data()), &size, reinterpret_cast<const Bytef *>(data.constData()),
                        uLong(data.size()), 6),
              Z_OK);
    out.resize(qsizetype(size));
    return out;
}

[[nodiscard]] QByteArray imageData(const PsdDocument &document)
{
    const qsizetype rowBytes = rowBytesOf(document);
    QByteArray data;
    appendBig<quint16>(data, document.compression);
    // The table of packed row sizes comes before all the rows of all channels, so both are
    // collected apart and joined at the end. It stays empty unless the compression is PackBits.
    QByteArray sizes;
    QByteArray rows;
    for (const QByteArray &channel : document.channels) {
        for (int y = 0; y < document.size.height(); ++y) {
            const QByteArray row = channel.mid(y * rowBytes, rowBytes);
            if (document.compression == 1) {
                const QByteArray packedRow = packed(row);
                if (document.version == 2)
                    appendBig<quint32>(sizes, quint32(packedRow.size()));
                else
                    appendBig<quint16>(sizes, quint16(packedRow.size()));
                rows.append(packedRow);
            } else {
                rows.append(document.compression == 3 ? predicted(row, document.depth) : row);
            }
        }
    }
    // Both zip kinds deflate the rows of all channels as a single stream.
    return data + sizes + (document.compression >= 2 ? deflated(rows) : rows);
}

} // namespace

QByteArray psdFile(const PsdDocument &document)
{
    QByteArray bytes("8BPS");
    appendBig<quint16>(bytes, document.version);
    bytes.append(6, '\0');
    appendBig<quint16>(bytes, quint16(document.channels.size()));
    // Height comes before width in this header.
    appendBig<quint32>(bytes, quint32(document.size.height()));
    appendBig<quint32>(bytes, quint32(document.size.width()));
    appendBig<quint16>(bytes, quint16(document.depth));
    appendBig<quint16>(bytes, document.mode);
    appendBig<quint32>(bytes, quint32(document.colourModeData.size()));
    bytes.append(document.colourModeData);
    appendBig<quint32>(bytes, quint32(document.resources.size()));
    bytes.append(document.resources);
    // An empty layer section: the merged image alone.
    if (document.version == 2)
        appendBig<quint64>(bytes, 0);
    else
        appendBig<quint32>(bytes, 0);
    return bytes + imageData(document);
}

QByteArray plane(QSize size, int depth, const std::function<quint32(int x, int y)> &value)
{
    const qsizetype rowBytes = (qsizetype(size.width()) * depth + 7) / 8;
    QByteArray bytes(rowBytes * size.height(), '\0');
    for (int y = 0; y < size.height(); ++y) {
        char *row = bytes.data() + y * rowBytes;
        for (int x = 0; x < size.width(); ++x) {
            const quint32 v = value(x, y);
            switch (depth) {
            case 1:
                // The leftmost pixel is the highest bit: x = 10 lands in byte 1, bit 5. The value
                // is not masked, so it must be 0 or 1.
                row[x / 8] = char(row[x / 8] | (v << (7 - x % 8)));
                break;
            case 8:
                row[x] = char(v);
                break;
            case 16:
                qToBigEndian(quint16(v), row + 2 * x);
                break;
            default:
                // The 32 bits are stored as they come, so a float has to arrive as its bit
                // pattern.
                qToBigEndian(v, row + 4 * x);
                break;
            }
        }
    }
    return bytes;
}

QList<QByteArray> rgbPlanes(const QImage &image, int depth)
{
    QList<QByteArray> planes;
    for (int channel = 0; channel < 3; ++channel) {
        planes.append(plane(image.size(), depth, [&](int x, int y) -> quint32 {
            const QRgb pixel = image.pixel(x, y);
            const int value = channel == 0 ? qRed(pixel) : channel == 1 ? qGreen(pixel) : qBlue(pixel);
            if (depth == 16)
                return quint32(value * 257);
            if (depth == 32)
                return std::bit_cast<quint32>(float(value) / 255);
            return quint32(value);
        }));
    }
    return planes;
}

QByteArray psdResource(quint16 id, const QByteArray &data)
{
    QByteArray bytes("8BIM");
    appendBig<quint16>(bytes, id);
    bytes.append(2, '\0'); // an empty name, padded to even
    // The size leaves out the padding byte: 3 bytes of data are announced as 3 but take up 4.
    appendBig<quint32>(bytes, quint32(data.size()));
    bytes.append(data);
    if (data.size() % 2 != 0)
        bytes.append('\0');
    return bytes;
}

} // namespace velto::test
