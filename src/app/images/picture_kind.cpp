#include "picture_kind.h"

#include "picture_codecs.h"

#include <QtEndian>

#include <algorithm>
#include <array>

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

} // namespace velto
