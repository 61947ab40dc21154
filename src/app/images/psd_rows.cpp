/*
 * Gives out the merged image row by row, with one decoder for raw rows, one for PackBits and one
 * for zlib. psdRows reads the two-byte compression code at the head of the image data, checks the
 * rest against the rows asked for and hands it to the matching decoder. A decoder keeps its place
 * between calls of next(), so rows come strictly in file order. The decoders refer to the file's
 * bytes without copying them, so those bytes must outlive them.
 */
#include "psd_rows.h"

#include "byte_cursor.h"
#include "image_format_error.h"

#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

enum Compression : quint16 { raw = 0, runLengths = 1, zip = 2, zipWithPrediction = 3 };

// zlib makes at most 1032 bytes of one.
constexpr qint64 kMaxInflation = 1032;

void requireBytes(qint64 needed, qint64 available)
{
    if (needed > available)
        throw ImageFormatError(u"the Photoshop image data is too short for its rows"_s);
}

class RawRows : public PsdRows
{
public:
    RawRows(ByteCursor data, qsizetype rowBytes) : m_data(data), m_rowBytes(rowBytes) {}

    const uchar *next() override { return reinterpret_cast<const uchar *>(m_data.take(m_rowBytes).data()); }

private:
    ByteCursor m_data;
    qsizetype m_rowBytes;
};

// PackBits: a signed count byte, then count + 1 bytes as they are, or one byte repeated
// 1 - count times; -128 is nothing.
void unpackBits(QByteArrayView packed, uchar *row, qsizetype rowBytes)
{
    ByteCursor in(packed);
    qsizetype out = 0;
    while (out < rowBytes) {
        // Read unsigned, then taken as signed: FE 41 gives count -2, so 0x41 is written 1 - (-2) =
        // 3 times, while 02 copies the next three bytes.
        const int count = qint8(in.big<quint8>());
        if (count >= 0) {
            const QByteArrayView literal = in.take(count + 1);
            // A run that crosses the end of the row is cut, so nothing is written past the buffer.
            const qsizetype kept = std::min(literal.size(), rowBytes - out);
            std::memcpy(row + out, literal.data(), size_t(kept));
            out += kept;
        } else if (count != -128) {
            const quint8 value = in.big<quint8>();
            const qsizetype kept = std::min<qsizetype>(1 - count, rowBytes - out);
            std::memset(row + out, value, size_t(kept));
            out += kept;
        }
    }
}

class RunLengthRows : public PsdRows
{
public:
    RunLengthRows(const PsdFile &file, int channels, ByteCursor data, qsizetype rowBytes)
        : m_large(file.large), m_data(data), m_sizes(sizeTable(m_data, file)), m_row(size_t(rowBytes))
    {
        // A row packs into no fewer than two bytes for every 128 of its own.
        const qint64 fewest = 2 * ((rowBytes + 127) / 128);
        // A copy walks the table here, which leaves m_sizes at the first row for next().
        ByteCursor sizes = m_sizes;
        qint64 packed = 0;
        for (qint64 row = 0; row < qint64(channels) * file.height; ++row) {
            const qint64 size = m_large ? qint64(sizes.big<quint32>()) : qint64(sizes.big<quint16>());
            // A 300-byte row gives (300 + 127) / 128 = 3, so its packed size must be at least 6.
            requireBytes(fewest, size);
            packed += size;
        }
        requireBytes(packed, m_data.remaining());
    }

    const uchar *next() override
    {
        // Sizes and data advance in step. The cursor moves by the stated size even when unpacking
        // stops sooner, so the next row still starts in the right place.
        const qint64 size = m_large ? qint64(m_sizes.big<quint32>()) : qint64(m_sizes.big<quint16>());
        unpackBits(m_data.take(size), m_row.data(), qsizetype(m_row.size()));
        return m_row.data();
    }

private:
    // Every row's packed size comes first, for every channel of the file.
    [[nodiscard]] static ByteCursor sizeTable(ByteCursor &data, const PsdFile &file)
    {
        // Taking the table moves `data` on to the first packed row. It covers all the file's
        // channels, not just those to be read: 3 channels of 100 rows take 600 bytes in a PSD and
        // 1200 in a PSB.
        return ByteCursor(data.take(qint64(file.channels) * file.height * (file.large ? 4 : 2)));
    }

    bool m_large;
    // Declared before m_sizes, because members are initialised in this order and sizeTable() cuts
    // the table from m_data.
    ByteCursor m_data;
    ByteCursor m_sizes;
    std::vector<uchar> m_row;
};

class ZipRows : public PsdRows
{
public:
    ZipRows(QByteArrayView data, qsizetype rowBytes, int depth, bool predicted)
        : m_row(size_t(rowBytes)), m_depth(depth), m_predicted(predicted)
    {
        m_stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.data()));
        m_stream.avail_in = uInt(data.size());
        if (inflateInit(&m_stream) != Z_OK)
            throw ImageFormatError(u"zlib could not start"_s);
    }
    ~ZipRows() override { inflateEnd(&m_stream); }
    // A copy would share zlib's internal state and release it twice.
    ZipRows(const ZipRows &) = delete;
    ZipRows &operator=(const ZipRows &) = delete;

    const uchar *next() override
    {
        m_stream.next_out = m_row.data();
        m_stream.avail_out = uInt(m_row.size());
        // One zlib stream runs through all the rows, so each call resumes where the last one
        // stopped. The stream may end exactly with a full row, but not before.
        while (m_stream.avail_out > 0) {
            const int result = inflate(&m_stream, Z_NO_FLUSH);
            if (result == Z_STREAM_END && m_stream.avail_out > 0)
                throw ImageFormatError(u"the compressed image ends early"_s);
            if (result != Z_OK && result != Z_STREAM_END)
                throw ImageFormatError(u"the compressed image is damaged"_s);
        }
        if (m_predicted)
            undoPrediction();
        return m_row.data();
    }

private:
    // Each value was stored as its difference from the one before it in the row; 32-bit values
    // had their bytes split into four runs (high bytes first) before that.
    void undoPrediction()
    {
        const size_t size = m_row.size();
        if (m_depth == 16) {
            // Whole values are added so that a carry reaches the high byte: 0x00FF followed by a
            // difference of 1 gives 0x0100. Sums wrap at 16 bits.
            for (size_t at = 2; at + 1 < size; at += 2) {
                const quint16 value = qFromBigEndian<quint16>(&m_row[at]) + qFromBigEndian<quint16>(&m_row[at - 2]);
                qToBigEndian(value, &m_row[at]);
            }
            return;
        }
        for (size_t at = 1; at < size; ++at)
            m_row[at] = uchar(m_row[at] + m_row[at - 1]);
        if (m_depth == 32) {
            const size_t width = size / 4;
            // Copied because regrouping overwrites the row: for two values, a0 a1 b0 b1 c0 c1 d0
            // d1 becomes a0 b0 c0 d0 a1 b1 c1 d1.
            std::vector<uchar> runs(m_row);
            for (size_t x = 0; x < width; ++x) {
                for (size_t byte = 0; byte < 4; ++byte)
                    m_row[x * 4 + byte] = runs[byte * width + x];
            }
        }
    }

    z_stream m_stream{};
    std::vector<uchar> m_row;
    int m_depth;
    bool m_predicted;
};

} // namespace

qsizetype psdRowBytes(const PsdFile &file)
{
    // Bits round up to whole bytes: 10 pixels of 1 bit take (10 + 7) / 8 = 2.
    return qsizetype((qint64(file.width) * file.depth + 7) / 8);
}

std::unique_ptr<PsdRows> psdRows(const PsdFile &file, int channels)
{
    ByteCursor data(file.imageData);
    const quint16 compression = data.big<quint16>();
    const qsizetype rowBytes = psdRowBytes(file);
    const qint64 bytes = qint64(channels) * file.height * rowBytes;
    switch (compression) {
    case raw:
        requireBytes(bytes, data.remaining());
        return std::make_unique<RawRows>(data, rowBytes);
    case runLengths:
        return std::make_unique<RunLengthRows>(file, channels, data, rowBytes);
    case zip:
    case zipWithPrediction:
        // Only an upper bound: 1000 compressed bytes can yield at most 1,032,000, so a larger
        // claim is refused before inflating.
        requireBytes(bytes, data.remaining() * kMaxInflation);
        return std::make_unique<ZipRows>(data.take(data.remaining()), rowBytes, file.depth,
                                         compression == zipWithPrediction);
    default:
        throw ImageFormatError(u"a Photoshop compression this program does not read"_s);
    }
}

} // namespace velto
