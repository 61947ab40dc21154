#include "picture_limits.h"

#include "image_format_error.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

void requireDecodable(qint64 width, qint64 height, QImage::Format format)
{
    if (width <= 0 || height <= 0)
        throw ImageFormatError(u"the picture has no size"_s);
    // Each side is checked first, so that their product cannot overflow.
    if (width > kMaxPixels || height > kMaxPixels || width * height > kMaxPixels)
        throw ImageFormatError(u"the picture has too many pixels"_s);
    const qint64 bitsPerPixel = QImage::toPixelFormat(format).bitsPerPixel();
    if (width * height * bitsPerPixel / 8 > kMaxDecodedBytes)
        throw ImageFormatError(u"the picture would take too much memory"_s);
}

void requireDecodable(QSize size, QImage::Format format)
{
    requireDecodable(size.width(), size.height(), format);
}

} // namespace velto
