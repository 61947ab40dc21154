/*
 * Walks a PNG chunk by chunk, checking each length before slicing; the chunks are views into the
 * caller's bytes, which must outlive them.
 */
#include "png_chunks.h"

#include <QtEndian>

namespace velto {

namespace {

constexpr qsizetype kSignatureSize = 8;
// Length and type before the data, checksum after it.
constexpr qsizetype kHeaderSize = 8;
constexpr qsizetype kChecksumSize = 4;
constexpr quint32 kMaxChunkLength = 0x7FFFFFFF;

} // namespace

std::optional<QList<PngChunk>> pngChunks(QByteArrayView png)
{
    QList<PngChunk> chunks;
    qsizetype at = kSignatureSize;
    // With 8 bytes or fewer the list comes back empty, not as none.
    while (at < png.size()) {
        if (png.size() - at < kHeaderSize + kChecksumSize)
            return std::nullopt;
        const quint32 length = qFromBigEndian<quint32>(png.data() + at);
        if (length > kMaxChunkLength || qsizetype(length) > png.size() - at - kHeaderSize - kChecksumSize)
            return std::nullopt;
        const PngChunk chunk{png.sliced(at + 4, 4), png.sliced(at + kHeaderSize, length)};
        chunks.append(chunk);
        if (chunk.type == "IEND")
            break;
        // A 13-byte IHDR at 8 puts the next chunk at 8 + 8 + 13 + 4 = 33.
        at += kHeaderSize + qsizetype(length) + kChecksumSize;
    }
    return chunks;
}

} // namespace velto
