#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

namespace velto {

// A HEIF picture (the HEIC of phone cameras) decoded through libheif, turned and mirrored as the
// file says; none for bytes of any other kind. Raises ImageFormatError for a HEIF file that is
// damaged, larger than `maxPixels` or of a coding this machine cannot decode.
[[nodiscard]] std::optional<QImage> decodeHeif(const QByteArray &bytes, qint64 maxPixels);

} // namespace velto
