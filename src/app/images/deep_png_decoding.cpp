/*
 * Decodes a PNG held in memory to 8 bits a channel by driving libpng's row reader. libpng pulls
 * its input through readFromSource and reports errors through fail, which stores the message and
 * jumps back into readPixels. readPixels turns that jump into false, and decodeDeepPng turns false
 * into an ImageFormatError with the stored message. The colour space is read from the same
 * structures after the pixels, so these have to live until then.
 */
#include "deep_png_decoding.h"

#include "image_format_error.h"
#include "picture_limits.h"

#include <QColorSpace>
#include <QPointF>

#include <png.h>

#include <csetjmp>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

struct Source {
    const char *data = nullptr;
    size_t size = 0;
    size_t at = 0;
};

// Starts with a general message, which is what gets reported when readPixels fails without libpng
// having called fail, as when the image cannot be allocated.
struct Failure {
    char message[256] = "the PNG is damaged";
};

void readFromSource(png_structp png, png_bytep into, size_t length)
{
    auto *source = static_cast<Source *>(png_get_io_ptr(png));
    // Compared with what is left rather than by adding to the position, so a huge length cannot
    // overflow. png_error does not return, so the copy below is never reached with too few bytes.
    if (length > source->size - source->at)
        png_error(png, "the PNG ends early");
    std::memcpy(into, source->data + source->at, length);
    source->at += length;
}

void fail(png_structp png, png_const_charp message)
{
    auto *failure = static_cast<Failure *>(png_get_error_ptr(png));
    // Copies at most 255 characters; the last byte keeps the zero it was initialised with, so a
    // longer message is cut but still terminated.
    std::strncpy(failure->message, message, sizeof failure->message - 1);
    png_longjmp(png, 1);
}

// Warnings are about ancillary data the picture does without.
void ignoreWarning(png_structp, png_const_charp) {}

class ReadStructs
{
public:
    explicit ReadStructs(Failure &failure)
        : m_png(png_create_read_struct(PNG_LIBPNG_VER_STRING, &failure, fail, ignoreWarning)),
          m_info(m_png != nullptr ? png_create_info_struct(m_png) : nullptr)
    {
        // m_info is also null when m_png is, so one check covers both. The destructor does not run
        // for a constructor that throws, so the read structure is freed here.
        if (m_info == nullptr) {
            png_destroy_read_struct(&m_png, nullptr, nullptr);
            throw ImageFormatError(u"libpng could not start"_s);
        }
    }
    ~ReadStructs() { png_destroy_read_struct(&m_png, &m_info, nullptr); }
    ReadStructs(const ReadStructs &) = delete;
    ReadStructs &operator=(const ReadStructs &) = delete;

    [[nodiscard]] png_structp png() const { return m_png; }
    [[nodiscard]] png_infop info() const { return m_info; }

private:
    png_structp m_png;
    png_infop m_info;
};

// libpng leaves this function by longjmp on any error, so nothing in its frame has a destructor
// to skip: the picture is made in a temporary and assigned.
[[nodiscard]] bool readPixels(png_structp png, png_infop info, QImage &image)
{
    // Gives 0 when the jump point is set and 1 when fail jumps back to it.
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    // The size comes from the header alone, so it is checked before memory for the pixels is
    // requested.
    requireDecodable(width, height, QImage::Format_RGBA8888);
    png_set_scale_16(png);
    png_set_expand(png);
    png_set_gray_to_rgb(png);
    const bool hasAlpha =
        (png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    // Without alpha libpng would write 3 bytes a pixel; the filler byte makes it 4, the layout of
    // RGBX8888. A tRNS chunk counts as alpha because png_set_expand turns it into a channel.
    if (!hasAlpha)
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    // 7 for an interlaced picture and 1 otherwise. It has to be asked before png_read_update_info,
    // which settles the row layout.
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    image = QImage(int(width), int(height), hasAlpha ? QImage::Format_RGBA8888 : QImage::Format_RGBX8888);
    if (image.isNull())
        return false;
    // Each pass of an interlaced picture fills in more pixels of the same rows.
    for (int pass = 0; pass < passes; ++pass) {
        for (png_uint_32 y = 0; y < height; ++y)
            png_read_row(png, image.scanLine(int(y)), nullptr);
    }
    return true;
}

// The colour space as Qt's own PNG reader takes it: an ICC profile first, then the sRGB mark,
// then the gamma with or without primaries.
[[nodiscard]] QColorSpace colourSpaceOf(png_structp png, png_infop info)
{
    png_charp name = nullptr;
    int compression = 0;
    png_bytep profile = nullptr;
    png_uint_32 profileLength = 0;
    if (png_get_iCCP(png, info, &name, &compression, &profile, &profileLength) != 0)
        return QColorSpace::fromIccProfile(
            QByteArray(reinterpret_cast<const char *>(profile), qsizetype(profileLength)));
    int intent = 0;
    if (png_get_sRGB(png, info, &intent) != 0)
        return QColorSpace::SRgb;
    double fileGamma = 0;
    // A gamma of zero or less counts as missing, which also keeps the divisions below defined. The
    // file stores the encoding exponent, so 0.45455 becomes a transfer gamma of about 2.2.
    if (png_get_gAMA(png, info, &fileGamma) == 0 || fileGamma <= 0)
        return {};
    double white[2] = {};
    double red[2] = {};
    double green[2] = {};
    double blue[2] = {};
    if (png_get_cHRM(png, info, &white[0], &white[1], &red[0], &red[1], &green[0], &green[1], &blue[0], &blue[1]) != 0)
        return QColorSpace({white[0], white[1]}, {red[0], red[1]}, {green[0], green[1]}, {blue[0], blue[1]},
                           QColorSpace::TransferFunction::Gamma, float(1 / fileGamma));
    return QColorSpace(QColorSpace::Primaries::SRgb, float(1 / fileGamma));
}

} // namespace

QImage decodeDeepPng(const QByteArray &bytes)
{
    // Declared before the structures so that it outlives them, as libpng keeps its address.
    Failure failure;
    const ReadStructs structs(failure);
    Source source{bytes.constData(), size_t(bytes.size())};
    png_set_read_fn(structs.png(), &source, readFromSource);
    QImage image;
    if (!readPixels(structs.png(), structs.info(), image))
        throw ImageFormatError(QString::fromUtf8(failure.message));
    image.setColorSpace(colourSpaceOf(structs.png(), structs.info()));
    // With colours multiplied by alpha, later averaging does not let the colour of transparent
    // pixels bleed into their neighbours.
    if (image.hasAlphaChannel())
        image.convertTo(QImage::Format_RGBA8888_Premultiplied);
    return image;
}

} // namespace velto
