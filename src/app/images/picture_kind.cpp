#include "picture_kind.h"

#include "picture_codecs.h"

#include <QtEndian>

#include <algorithm>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

struct Signature {
    PictureKind kind;
    QByteArrayView bytes;
};

const std::array kSignatures = {
    Signature{PictureKind::jpeg, "\xFF\xD8\xFF"},
    Signature{PictureKind::png, "\x89PNG\r\n\x1A\n"},
    Signature{PictureKind::gif, "GIF87a"},
    Signature{PictureKind::gif, "GIF89a"},
    Signature{PictureKind::tiff, QByteArrayView("II*\0", 4)},
    Signature{PictureKind::tiff, QByteArrayView("MM\0*", 4)},
    Signature{PictureKind::bmp, "BM"},
    Signature{PictureKind::psd, "8BPS"},
    Signature{PictureKind::exr, "\x76\x2F\x31\x01"},
    Signature{PictureKind::pvr, "PVR\x03"},
};

// A RIFF container whose form is "WEBP".
[[nodiscard]] bool isWebp(QByteArrayView bytes)
{
    return bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.sliced(8, 4) == "WEBP";
}

// "P1" to "P6" and a blank: the plain and raw bitmaps, grey maps and pixel maps.
[[nodiscard]] bool isPnm(QByteArrayView bytes)
{
    return bytes.size() >= 3 && bytes[0] == 'P' && bytes[1] >= '1' && bytes[1] <= '6' &&
           QByteArrayView(" \t\r\n").contains(bytes[2]);
}

// An icon directory: two zero bytes, type 1 and at least one entry.
[[nodiscard]] bool isIco(QByteArrayView bytes)
{
    return bytes.size() >= 6 && qFromLittleEndian<quint16>(bytes.data()) == 0 &&
           qFromLittleEndian<quint16>(bytes.data() + 2) == 1 && qFromLittleEndian<quint16>(bytes.data() + 4) > 0;
}

// A TGA file has no signature at its start; version 2, the one Qt reads, ends with one.
[[nodiscard]] bool isTga(QByteArrayView bytes)
{
    constexpr qsizetype kHeaderSize = 18;
    return bytes.size() > kHeaderSize && bytes.endsWith(QByteArrayView("TRUEVISION-XFILE.\0", 18));
}

// A HEIF file opens with its file type box ("ftyp" after the box's size); only then is libheif
// asked which of the box's brands are HEIF, so other bytes never load the picture codecs.
[[nodiscard]] bool isHeif(QByteArrayView bytes)
{
    return bytes.size() >= 12 && bytes.sliced(4, 4) == QByteArrayView("ftyp") && pictureCodecs().isHeif(bytes);
}

} // namespace

std::optional<PictureKind> pictureKindOf(QByteArrayView bytes)
{
    for (const Signature &signature : kSignatures) {
        if (bytes.startsWith(signature.bytes))
            return signature.kind;
    }
    if (isWebp(bytes))
        return PictureKind::webp;
    if (isPnm(bytes))
        return PictureKind::pnm;
    if (isIco(bytes))
        return PictureKind::ico;
    if (isHeif(bytes))
        return PictureKind::heif;
    if (isTga(bytes))
        return PictureKind::tga;
    return std::nullopt;
}

const std::vector<PictureFileType> &pictureFileTypes()
{
    // A HEIF file holds HEVC (HEIC) or AV1 (AVIF) pictures, which libheif reads alike.
    static const std::vector<PictureFileType> types{
        {PictureKind::jpeg, {u"image/jpeg"_s}, {u"jpg"_s, u"jpeg"_s, u"jpe"_s, u"jfif"_s}},
        {PictureKind::png, {u"image/png"_s}, {u"png"_s}},
        {PictureKind::gif, {u"image/gif"_s}, {u"gif"_s}},
        {PictureKind::webp, {u"image/webp"_s}, {u"webp"_s}},
        {PictureKind::tiff, {u"image/tiff"_s}, {u"tif"_s, u"tiff"_s}},
        {PictureKind::bmp, {u"image/bmp"_s}, {u"bmp"_s}},
        {PictureKind::pnm,
         {u"image/x-portable-anymap"_s, u"image/x-portable-bitmap"_s, u"image/x-portable-graymap"_s,
          u"image/x-portable-pixmap"_s},
         {u"pnm"_s, u"pbm"_s, u"pgm"_s, u"ppm"_s}},
        {PictureKind::tga, {u"image/x-tga"_s}, {u"tga"_s}},
        {PictureKind::ico, {u"image/vnd.microsoft.icon"_s}, {u"ico"_s}},
        {PictureKind::heif,
         {u"image/heif"_s, u"image/heic"_s, u"image/avif"_s},
         {u"heic"_s, u"heif"_s, u"hif"_s, u"avif"_s}},
        {PictureKind::psd, {u"image/vnd.adobe.photoshop"_s}, {u"psd"_s}},
        {PictureKind::exr, {u"image/x-exr"_s}, {u"exr"_s}},
        {PictureKind::pvr, {}, {u"pvr"_s}},
    };
    return types;
}

} // namespace velto
