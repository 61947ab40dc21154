/*
 * Encodes images as HEIC or AVIF through libheif, for tests that need such files. Both public
 * functions go through encodedHeif, which finds an encoder, copies the pixels into a libheif
 * image, encodes that into the context and writes the context out through appendTo. The smart
 * pointers release the libheif objects on the early returns too.
 */
#include "heif_pictures.h"

#include <libheif/heif.h>

#include <cstring>
#include <memory>

namespace velto::test {

namespace {

// Appending keeps the output whole even if it arrives in several pieces. The message is a literal,
// so it stays valid after the return.
heif_error appendTo(heif_context *, const void *data, size_t size, void *userdata)
{
    static_cast<QByteArray *>(userdata)->append(static_cast<const char *>(data), static_cast<qsizetype>(size));
    return {heif_error_Ok, heif_suberror_Unspecified, "ok"};
}

// The picture as a HEIF file of pictures compressed so, by libheif; none where this machine has no
// such encoder.
std::optional<QByteArray> encodedHeif(const QImage &image, heif_compression_format compression)
{
    const std::unique_ptr<heif_context, decltype(&heif_context_free)> context(heif_context_alloc(), heif_context_free);
    heif_encoder *rawEncoder = nullptr;
    // A missing encoder is an expected outcome and no test failure here; the empty result lets the
    // caller skip its test.
    if (heif_context_get_encoder_for_format(context.get(), compression, &rawEncoder).code != heif_error_Ok)
        return std::nullopt;
    const std::unique_ptr<heif_encoder, decltype(&heif_encoder_release)> encoder(rawEncoder, heif_encoder_release);
    heif_encoder_set_lossy_quality(rawEncoder, 90);
    if (compression == heif_compression_HEVC) {
        // Without worker threads: the sanitizer leg's leak checker has to stop every thread at
        // exit, and x265's pool threads are still winding down then.
        heif_encoder_set_parameter_string(rawEncoder, "x265:pools", "none");
        heif_encoder_set_parameter_string(rawEncoder, "x265:frame-threads", "1");
    } else {
        heif_encoder_set_parameter_integer(rawEncoder, "threads", 1);
    }

    // Three bytes a pixel without alpha, the same layout as libheif's interleaved RGB, so whole
    // rows can be copied.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    heif_image *rawImage = nullptr;
    if (heif_image_create(rgb.width(), rgb.height(), heif_colorspace_RGB, heif_chroma_interleaved_RGB, &rawImage)
            .code != heif_error_Ok)
        return std::nullopt;
    const std::unique_ptr<heif_image, decltype(&heif_image_release)> picture(rawImage, heif_image_release);
    // The plane has to exist before its address and stride can be asked for below.
    heif_image_add_plane(rawImage, heif_channel_interleaved, rgb.width(), rgb.height(), 8);
    int stride = 0;
    uint8_t *plane = heif_image_get_plane(rawImage, heif_channel_interleaved, &stride);
    // Copied row by row because the two sides may pad their rows differently. Qt rounds rows up to
    // four bytes, so 5 pixels take 15 bytes of a 16-byte row, while libheif reports its own
    // stride.
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(plane + qsizetype(y) * stride, rgb.constScanLine(y), static_cast<size_t>(rgb.width()) * 3);

    // This adds the encoded picture to the context, so it has to come before the context is
    // written.
    if (heif_context_encode_image(context.get(), rawImage, rawEncoder, nullptr, nullptr).code != heif_error_Ok)
        return std::nullopt;
    QByteArray bytes;
    heif_writer writer{.writer_api_version = 1, .write = appendTo};
    // The address of the array goes along as user data and comes back as the last argument of
    // appendTo.
    if (heif_context_write(context.get(), &writer, &bytes).code != heif_error_Ok)
        return std::nullopt;
    return bytes;
}

} // namespace

std::optional<QByteArray> encodedHeic(const QImage &image)
{
    return encodedHeif(image, heif_compression_HEVC);
}

std::optional<QByteArray> encodedAvif(const QImage &image)
{
    return encodedHeif(image, heif_compression_AV1);
}

} // namespace velto::test
