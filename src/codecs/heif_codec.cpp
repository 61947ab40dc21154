/*
 * Recognises HEIF data and decodes its primary picture into a QImage with libheif. readHeif() goes
 * from context to image handle to decoded pixels, each held by an owner that frees it if a later
 * step throws, and check() turns a library error into CodecFailure. The size limits are tested on
 * the handle, before the decoding allocates any pixels.
 */
#include "codecs.h"

#include <libheif/heif.h>

#include <algorithm>
#include <memory>

namespace velto::codecs {

namespace {

struct ContextFree {
    void operator()(heif_context *context) const { heif_context_free(context); }
};
struct HandleRelease {
    void operator()(heif_image_handle *handle) const { heif_image_handle_release(handle); }
};
struct ImageRelease {
    void operator()(heif_image *image) const { heif_image_release(image); }
};

void check(const heif_error &error)
{
    if (error.code != heif_error_Ok)
        throw CodecFailure(error.message);
}

// Has the signature QImage wants for its cleanup function, which passes the image back as a plain
// pointer.
void releaseImage(void *image)
{
    heif_image_release(static_cast<heif_image *>(image));
}

} // namespace

bool isHeif(QByteArrayView bytes)
{
    constexpr qsizetype kTypeBoxBytes = 4096;
    const heif_filetype_result result = heif_check_filetype(reinterpret_cast<const uint8_t *>(bytes.data()),
                                                            int(std::min(bytes.size(), kTypeBoxBytes)));
    // An unsupported kind still counts as HEIF, so that readHeif() can refuse it with a reason of
    // its own.
    return result == heif_filetype_yes_supported || result == heif_filetype_yes_unsupported;
}

QImage readHeif(const QByteArray &bytes)
{
    const auto *data = reinterpret_cast<const uint8_t *>(bytes.constData());
    if (heif_check_filetype(data, static_cast<int>(bytes.size())) == heif_filetype_yes_unsupported)
        throw CodecFailure("a HEIF picture of a kind this machine cannot decode");

    // The context reads straight from `bytes` without a copy, so those must stay alive and
    // unchanged for as long as it does; both the context and the handle end with this function.
    const std::unique_ptr<heif_context, ContextFree> context(heif_context_alloc());
    check(heif_context_read_from_memory_without_copy(context.get(), data, static_cast<size_t>(bytes.size()), nullptr));
    heif_image_handle *primary = nullptr;
    check(heif_context_get_primary_image_handle(context.get(), &primary));
    const std::unique_ptr<heif_image_handle, HandleRelease> handle(primary);
    requireWithinLimits(heif_image_handle_get_width(primary), heif_image_handle_get_height(primary));
    const bool hasAlpha = heif_image_handle_has_alpha_channel(primary) != 0;

    // Without options libheif applies the file's rotation and mirroring, so the picture is upright.
    heif_image *decodedImage = nullptr;
    check(heif_decode_image(primary, &decodedImage, heif_colorspace_RGB, heif_chroma_interleaved_RGBA, nullptr));
    // Owned at once, so that the throw below for missing pixels still frees the image.
    std::unique_ptr<heif_image, ImageRelease> image(decodedImage);
    int stride = 0;
    uint8_t *pixels = heif_image_get_plane(decodedImage, heif_channel_interleaved, &stride);
    const int width = heif_image_get_width(decodedImage, heif_channel_interleaved);
    const int height = heif_image_get_height(decodedImage, heif_channel_interleaved);
    if (pixels == nullptr || width <= 0 || height <= 0)
        throw CodecFailure("the HEIF picture holds no image");
    // The picture keeps libheif's pixels rather than a copy of them (the module is never unloaded,
    // so the release outlives any picture); an opaque one is marked so, which spares the scaling
    // a conversion of the whole picture.
    const QImage::Format format = hasAlpha ? QImage::Format_RGBA8888 : QImage::Format_RGBX8888;
    // The stride is passed because libheif may pad its rows beyond four bytes a pixel. From here
    // the QImage owns the decoded image and frees it through releaseImage() when its last shared
    // copy goes.
    return QImage(pixels, width, height, stride, format, releaseImage, image.release());
}

} // namespace velto::codecs
