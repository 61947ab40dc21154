#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>

// The seam between the picture readers and the libraries of the rarer kinds, libheif (with its
// HEVC and AV1 codecs), OpenEXR and libexif, which live in a module of their own (src/codecs)
// loaded when a picture is first read: a start that reads none never maps them. Only plain values
// cross; every check and every failure raised stays on this side.

namespace velto {

// A decoded picture, or why there is none.
struct CodecPicture {
    QImage image;
    QString failure; // empty when the picture was decoded
};

// What an EXIF block holds of what the program takes from it, as the block writes it.
struct CodecExif {
    std::optional<int> orientation; // as stored, when there is a usable one
    // The texts of DateTimeOriginal, DateTimeDigitized and DateTime, in that order, each from the
    // EXIF directory before the first image directory, as far as the block has them.
    QStringList takenTimeTexts;
};

class PictureCodecs
{
public:
    virtual ~PictureCodecs() = default;
    // Whether the bytes start with a HEIF file's type box: libheif knows which brands are HEIF.
    [[nodiscard]] virtual bool isHeif(QByteArrayView bytes) const = 0;
    // Turned and mirrored as the file says; refused beyond the decoding limits.
    [[nodiscard]] virtual CodecPicture decodeHeif(const QByteArray &bytes) const = 0;
    // In sRGB at 8 bits a channel; refused beyond the decoding limits. The caller has checked that
    // the headers lie within the file.
    [[nodiscard]] virtual CodecPicture decodeExr(const QByteArray &bytes) const = 0;
    // An empty or unreadable block holds nothing.
    [[nodiscard]] virtual CodecExif readExif(const QByteArray &block) const = 0;
};

// The module's codecs, loaded on first use from the folder of the file that holds this program's
// code. Raises ImageFormatError when the module cannot be loaded.
[[nodiscard]] const PictureCodecs &pictureCodecs();

// The picture, or ImageFormatError with its failure.
[[nodiscard]] QImage decodedOrRaise(CodecPicture picture);

} // namespace velto
