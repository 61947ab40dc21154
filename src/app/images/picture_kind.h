#pragma once

#include <QByteArrayView>

#include <optional>

namespace velto {

// The raster formats the program decodes. Formats that describe a picture rather than hold its
// pixels (SVG and its like) can pull in other files, and are never among them.
enum class PictureKind { jpeg, png, gif, webp, tiff, bmp, pnm, tga, ico, heif, psd, exr, pvr };

// The kind a picture's bytes say they are, by their signature alone, never by the file's name;
// none for anything else. Raises ImageFormatError when the picture codecs, which know the HEIF
// brands, cannot be loaded for bytes that open with a file type box.
[[nodiscard]] std::optional<PictureKind> pictureKindOf(QByteArrayView bytes);

} // namespace velto
