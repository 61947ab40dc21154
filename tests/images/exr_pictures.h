#pragma once

#include <QByteArray>
#include <QImage>

namespace velto::test {

// The picture as an OpenEXR file written by libopenexr: its sRGB colours in linear light as half
// floats, with alpha when the picture has it, in scan lines or tiles.
[[nodiscard]] QByteArray exrFile(const QImage &image, bool tiled = false);

} // namespace velto::test
