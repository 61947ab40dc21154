#pragma once

#include <QByteArray>
#include <QImage>

namespace velto {

// A PNG of 16 bits a channel decoded at 8 bits a channel through libpng: what Qt decodes at 16
// bits takes twice the memory, and the kept JPEG holds 8 bits anyway. Its colour space is the
// file's. Raises ImageFormatError for a damaged PNG or one beyond the decoding limits.
[[nodiscard]] QImage decodeDeepPng(const QByteArray &bytes);

} // namespace velto
