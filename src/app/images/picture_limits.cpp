#include "picture_limits.h"

#include "image_format_error.h"

namespace velto {

void requireDecodable(qint64 width, qint64 height, QImage::Format format)
{
    if (width <= 0 || height <= 0)
        throw ImageFormatError(QStringLiteral("the picture has no size"));
    // Each side is checked first, so that their product cannot overflow.
    if (width > kMaxPixels || height > kMaxPixels || width * height > kMaxPixels)
        throw ImageFormatError(QStringLiteral("the picture has too many pixels"));
    const qint64 bitsPerPixel = QImage::toPixelFormat(format).bitsPerPixel();
    if (width * height * bitsPerPixel / 8 > kMaxDecodedBytes)
        throw ImageFormatError(QStringLiteral("the picture would take too much memory"));
}

void requireDecodable(QSize size, QImage::Format format)
{
    requireDecodable(size.width(), size.height(), format);
}

} // namespace velto
