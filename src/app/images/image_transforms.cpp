/*
 * Holds the picture steps between decoding and storing: reduce, turn upright, flatten to opaque
 * sRGB, encode as JPEG. Each takes an image and returns a new value, leaving its input unchanged,
 * and steps with nothing to do return the image as it came. Flattening has to come before
 * encoding, because encodeJpeg passes on neither a colour table nor a colour space.
 */
#include "image_transforms.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageWriter>
#include <QPainter>
#include <QTransform>

#include <cmath>

namespace velto {

namespace {

[[nodiscard]] int scaledSide(int side, int from, int to)
{
    // Computed in double so that the product cannot overflow an int. The floor of 1 keeps very
    // narrow pictures from vanishing: 10000 × 2 fitted to 1600 gives 0.32, which rounds to 0 and
    // becomes 1.
    return std::max(1, int(std::lround(double(side) * to / from)));
}

} // namespace

bool isPaletteFormat(QImage::Format format)
{
    return format == QImage::Format_Indexed8 || format == QImage::Format_Mono || format == QImage::Format_MonoLSB;
}

QSize fittedSize(QSize size, int longestSide)
{
    const int width = size.width();
    const int height = size.height();
    if (std::max(width, height) <= longestSide)
        return size;
    if (width < height)
        return {scaledSide(width, height, longestSide), longestSide};
    return {longestSide, scaledSide(height, width, longestSide)};
}

QImage upright(const QImage &image, int orientation)
{
    // The EXIF orientations as a mirroring first and a quarter turn clockwise after it.
    switch (orientation) {
    case 2:
        return image.mirrored(true, false);
    case 3:
        return image.mirrored(true, true);
    case 4:
        return image.mirrored(false, true);
    case 5:
        // Flipping top to bottom and then turning clockwise swaps rows and columns, so the pixel
        // at (x, y) lands at (y, x).
        return image.mirrored(false, true).transformed(QTransform().rotate(90));
    case 6:
        return image.transformed(QTransform().rotate(90));
    case 7:
        return image.mirrored(true, false).transformed(QTransform().rotate(90));
    case 8:
        return image.transformed(QTransform().rotate(270));
    default:
        return image;
    }
}

QImage fitted(const QImage &image, int longestSide)
{
    const QSize size = fittedSize(image.size(), longestSide);
    if (size == image.size())
        return image;
    // Smooth scaling would blend neighbours into colours the palette does not have; nearest pixel
    // keeps the existing indices.
    const Qt::TransformationMode mode =
        isPaletteFormat(image.format()) ? Qt::FastTransformation : Qt::SmoothTransformation;
    return image.scaled(size, Qt::IgnoreAspectRatio, mode);
}

QImage opaqueSrgb(const QImage &image)
{
    QImage result = image;
    if (result.hasAlphaChannel()) {
        QImage onWhite(result.size(), QImage::Format_RGB32);
        // The canvas takes the source's colour space because the drawn values are still in it; the
        // conversion below then treats them correctly.
        onWhite.setColorSpace(result.colorSpace());
        onWhite.fill(Qt::white);
        QPainter painter(&onWhite);
        painter.drawImage(0, 0, result);
        painter.end();
        result = std::move(onWhite);
    } else if (isPaletteFormat(result.format())) {
        result = result.convertToFormat(QImage::Format_RGB32);
    }
    const QColorSpace colorSpace = result.colorSpace();
    // A picture without a valid colour space keeps its values, which are then taken as sRGB.
    if (colorSpace.isValid() && colorSpace != QColorSpace(QColorSpace::SRgb))
        result.convertToColorSpace(QColorSpace::SRgb);
    return result;
}

// The view borrows the image's memory without copying, so the image has to stay alive until the
// write ends. It has no colour table, so a palette picture has to go through opaqueSrgb first.
QByteArray encodeJpeg(const QImage &image, int quality)
{
    // A bare view of the pixels: Qt writes an image's text keys as JPEG comments and its colour
    // space as a profile, and a decoded picture may carry both.
    const QImage pixels(image.constBits(), image.width(), image.height(), image.bytesPerLine(), image.format());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    if (!writer.write(pixels))
        return {};
    return bytes;
}

} // namespace velto
