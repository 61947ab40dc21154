#include "picture_decoding.h"

#include "deep_png_decoding.h"
#include "exr_decoding.h"
#include "image_format_error.h"
#include "image_transforms.h"
#include "picture_codecs.h"
#include "picture_kind.h"
#include "picture_limits.h"
#include "png_chunks.h"
#include "psd_decoding.h"
#include "pvr_decoding.h"

#include <QBuffer>
#include <QImageReader>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kPngBitDepthAt = 8;
constexpr int kDeepBitDepth = 16;

// Down to no less than fittedSize(size, longestSide).
[[nodiscard]] DecodeSize fittedTo(int longestSide)
{
    return [longestSide](QSize whole) { return fittedSize(whole, longestSide); };
}

// A picture its reader gives whole.
[[nodiscard]] DecodedPicture wholePicture(QImage image, bool upright)
{
    const QSize size = image.size();
    return {std::move(image), upright, size};
}

// The name of Qt's reader of the kinds Qt reads.
[[nodiscard]] QByteArray qtReaderOf(PictureKind kind, const QByteArray &bytes)
{
    switch (kind) {
    case PictureKind::jpeg:
        return "jpeg";
    case PictureKind::gif:
        return "gif";
    case PictureKind::webp:
        return "webp";
    case PictureKind::tiff:
        return "tiff";
    case PictureKind::bmp:
        return "bmp";
    case PictureKind::pnm:
        // One reader of the three maps, named by each: "P1" and "P4" bitmaps, "P2" and "P5" grey maps.
        return bytes[1] == '1' || bytes[1] == '4' ? "pbm" : bytes[1] == '2' || bytes[1] == '5' ? "pgm" : "ppm";
    case PictureKind::tga:
        return "tga";
    case PictureKind::ico:
        return "ico";
    default:
        return {};
    }
}

// Through Qt's reader of that format alone: never one that guesses the format from the content,
// since some formats (SVG) load other files.
[[nodiscard]] DecodedPicture decodeWithQt(const QByteArray &bytes, const QByteArray &format,
                                          const DecodeSize &decodeSize)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    if (!reader.canRead())
        throw ImageFormatError(u"Qt's %1 reader does not recognise the picture"_s.arg(QLatin1String(format)));
    const QSize size = reader.size();
    const QImage::Format decodedFormat = reader.imageFormat();
    requireDecodable(size, decodedFormat == QImage::Format_Invalid ? QImage::Format_ARGB32 : decodedFormat);
    // JPEG and TIFF readers know the orientation (a TIFF keeps it in its own header); for the
    // other formats it comes from their EXIF block.
    const bool turns = reader.supportsOption(QImageIOHandler::ImageTransformation);
    reader.setAutoTransform(turns);
    const bool quarterTurn = turns && reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    const QSize whole = quarterTurn ? size.transposed() : size;
    // JPEG decodes smaller by its DCT and PNG row by row, so the whole picture is never held; the
    // size asked of the reader is the stored one, before turning. Palette pictures are scaled by
    // nearest pixel, later.
    const QSize wanted = decodeSize(whole);
    if (wanted != whole && reader.supportsOption(QImageIOHandler::ScaledSize) && !isPaletteFormat(decodedFormat))
        reader.setScaledSize(quarterTurn ? wanted.transposed() : wanted);
    QImage image = reader.read();
    if (image.isNull())
        throw ImageFormatError(reader.errorString());
    return {std::move(image), turns, whole};
}

// A PNG's chunks are walked before any decoder sees them: libpng trusts a chunk's length and
// allocates it. PNGs of 16 bits a channel are decoded at 8.
[[nodiscard]] DecodedPicture decodePng(const QByteArray &bytes, const DecodeSize &decodeSize)
{
    const std::optional<QList<PngChunk>> chunks = pngChunks(bytes);
    if (!chunks)
        throw ImageFormatError(u"a PNG chunk claims more bytes than the file has"_s);
    if (chunks->isEmpty() || chunks->front().type != "IHDR" || chunks->front().data.size() <= kPngBitDepthAt)
        throw ImageFormatError(u"a PNG without its header"_s);
    if (quint8(chunks->front().data[kPngBitDepthAt]) == kDeepBitDepth)
        return wholePicture(decodeDeepPng(bytes), false);
    return decodeWithQt(bytes, "png", decodeSize);
}

} // namespace

DecodedPicture decodePicture(const QByteArray &bytes, const DecodeSize &decodeSize)
{
    const std::optional<PictureKind> kind = pictureKindOf(bytes);
    if (!kind)
        throw ImageFormatError(u"not a picture of a kind the program reads"_s);
    switch (*kind) {
    case PictureKind::png:
        return decodePng(bytes, decodeSize);
    case PictureKind::heif:
        // libheif turns and mirrors the picture as the file says.
        return wholePicture(decodedOrRaise(pictureCodecs().decodeHeif(bytes)), true);
    case PictureKind::psd:
        return wholePicture(decodePsd(bytes), false);
    case PictureKind::exr:
        return wholePicture(decodeExr(bytes), false);
    case PictureKind::pvr:
        return wholePicture(decodePvr(bytes), false);
    default:
        return decodeWithQt(bytes, qtReaderOf(*kind, bytes), decodeSize);
    }
}

DecodedPicture decodePicture(const QByteArray &bytes, int longestSide)
{
    return decodePicture(bytes, fittedTo(longestSide));
}

QImage decodeJpeg(const QByteArray &bytes, int longestSide)
{
    if (pictureKindOf(bytes) != PictureKind::jpeg)
        throw ImageFormatError(u"not a JPEG"_s);
    return decodeWithQt(bytes, "jpeg", fittedTo(longestSide)).image;
}

} // namespace velto
