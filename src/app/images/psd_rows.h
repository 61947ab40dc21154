#pragma once

#include "psd_file.h"

#include <QByteArray>

#include <memory>

namespace velto {

// The rows of a document's merged image, channel after channel, each as the bytes of its values,
// whichever way the file stores them: raw, PackBits run lengths, or zlib with or without
// prediction. Each row is checked against the file before it is given out.
class PsdRows
{
public:
    virtual ~PsdRows() = default;

    // The next row, psdRowBytes() long; valid until the next call. Raises ImageFormatError when the
    // data ends early or is damaged.
    [[nodiscard]] virtual const uchar *next() = 0;
};

// The row bytes of one channel of the file.
[[nodiscard]] qsizetype psdRowBytes(const PsdFile &file);

// The rows of the file's image data, of which the first `channels` channels will be read. Raises
// ImageFormatError for an unknown compression and, before anything is decoded, for data too short
// to hold those rows.
[[nodiscard]] std::unique_ptr<PsdRows> psdRows(const PsdFile &file, int channels);

} // namespace velto
