#pragma once

#include <QByteArrayView>
#include <QStringList>

#include <optional>
#include <vector>

namespace velto {

// The raster formats the program decodes. Formats that describe a picture rather than hold its
// pixels (SVG and its like) can pull in other files, and are never among them. Each is named in
// pictureFileTypes() too, so that the picture chooser offers it.
enum class PictureKind { jpeg, png, gif, webp, tiff, bmp, pnm, tga, ico, heif, psd, exr, pvr };

// The kind a picture's bytes say they are, by their signature alone, never by the file's name;
// none for anything else. Raises ImageFormatError when the picture codecs, which know the HEIF
// brands, cannot be loaded for bytes that open with a file type box.
[[nodiscard]] std::optional<PictureKind> pictureKindOf(QByteArrayView bytes);

// How the files of a kind are typed and named, for a chooser to offer the pictures the program
// reads. The name never decides what a file is read as: its bytes do.
struct PictureFileType {
    PictureKind kind;
    // As the desktop's shared MIME database names them; none where it names none.
    QStringList mimeTypes;
    // The endings of their names, in lower case and without the dot.
    QStringList endings;
};

// Every kind the program decodes, once each, in PictureKind's order.
[[nodiscard]] const std::vector<PictureFileType> &pictureFileTypes();

} // namespace velto
