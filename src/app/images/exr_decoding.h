#pragma once

#include <QByteArray>
#include <QImage>

namespace velto {

// An OpenEXR picture decoded through libopenexr: its linear-light colours in sRGB at 8 bits a
// channel, brighter than white clipped to white. Raises ImageFormatError for a damaged file, one
// beyond the decoding limits or one without colour channels.
[[nodiscard]] QImage decodeExr(const QByteArray &bytes);

} // namespace velto
