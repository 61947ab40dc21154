#pragma once

#include <QByteArrayView>
#include <QList>

#include <optional>

namespace velto {

// One chunk of a PNG file: its four-letter type and its data, inside the file's bytes.
struct PngChunk {
    QByteArrayView type;
    QByteArrayView data;
};

// The chunks of a PNG file (signature included in `png`) up to its end chunk, walked by their
// lengths alone. None when a chunk claims more bytes than follow it or than the format allows:
// a decoder would otherwise trust the length and allocate it.
[[nodiscard]] std::optional<QList<PngChunk>> pngChunks(QByteArrayView png);

} // namespace velto
