#pragma once

#include "picture_codecs.h"

#include <QByteArray>
#include <QImage>

#include <stdexcept>

// The readers over the libraries of the module, each raising CodecFailure or the library's own
// failure; the module's entry turns either into the failure it hands back.
namespace velto::codecs {

class CodecFailure : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Raises CodecFailure with the limit's reason for a picture beyond the decoding limits.
void requireWithinLimits(qint64 width, qint64 height, QImage::Format format = QImage::Format_ARGB32);

[[nodiscard]] bool isHeif(QByteArrayView bytes);
[[nodiscard]] QImage readHeif(const QByteArray &bytes);
[[nodiscard]] QImage readExr(const QByteArray &bytes);
[[nodiscard]] CodecExif readExifBlock(const QByteArray &block);

} // namespace velto::codecs
