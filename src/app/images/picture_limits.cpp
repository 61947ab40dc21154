/*
 * Throws the refusal of beyondDecodingLimits() as an ImageFormatError; an invalid QSize, -1 by -1,
 * is refused as having no size.
 */
#include "picture_limits.h"

#include "image_format_error.h"

namespace velto {

void requireDecodable(qint64 width, qint64 height, QImage::Format format)
{
    if (const std::optional<QString> refusal = beyondDecodingLimits(width, height, format))
        throw ImageFormatError(*refusal);
}

void requireDecodable(QSize size, QImage::Format format)
{
    requireDecodable(size.width(), size.height(), format);
}

} // namespace velto
