#pragma once

#include <QByteArray>
#include <QImage>

namespace velto {

// An uncompressed PVR texture (version 3 of the format): the first face, surface and slice of its
// largest level. Channels of 8 and 16 bits, 16-bit packed texels (such as 5-6-5 and 4-4-4-4) and
// floating-point channels of 16 and 32 bits are read; compressed textures are refused. Raises
// ImageFormatError for those, for a damaged file and for one beyond the decoding limits.
[[nodiscard]] QImage decodePvr(const QByteArray &bytes);

} // namespace velto
