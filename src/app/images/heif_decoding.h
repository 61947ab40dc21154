#pragma once

#include <QByteArray>
#include <QImage>

namespace velto {

// A HEIF picture (the HEIC of phone cameras) decoded through libheif, turned and mirrored as the
// file says. Raises ImageFormatError for one that is damaged, beyond the decoding limits or of a
// coding this machine cannot decode.
[[nodiscard]] QImage decodeHeif(const QByteArray &bytes);

} // namespace velto
