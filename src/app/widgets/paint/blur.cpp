/*
 * Approximates a Gaussian with three box blurs, each run along the rows into a scratch buffer and
 * then along the columns back into the result. A running sum per channel lets each box slide by
 * one pixel with one addition and one subtraction, whatever its width. The channels are averaged
 * independently of alpha, which holds only for premultiplied pixels, so the image is converted
 * first.
 */
#include "blur.h"

#include <QtMath>

#include <array>
#include <cmath>
#include <vector>

namespace velto {

namespace {

// Widths of three boxes whose run has the variance of the Gaussian.
std::array<int, 3> boxWidths(double sigma)
{
    constexpr int passes = 3;
    const double ideal = std::sqrt(12 * sigma * sigma / passes + 1);
    int lower = static_cast<int>(std::floor(ideal));
    // An odd width has a centre pixel, so a pass does not shift the picture.
    if (lower % 2 == 0)
        --lower;
    const int upper = lower + 2;
    const double lowerCount =
        (12 * sigma * sigma - passes * lower * lower - 4 * passes * lower - 3 * passes) / (-4.0 * lower - 4);
    // For sigma 2, ideal is 4.12, so lower is 3 and upper 5; lowerCount is 1.5, rounded to 2,
    // giving widths 3, 3 and 5.
    const int lowerPasses = qRound(lowerCount);
    std::array<int, 3> widths{};
    for (int pass = 0; pass < passes; ++pass)
        widths[static_cast<std::size_t>(pass)] = pass < lowerPasses ? lower : upper;
    return widths;
}

// One box pass along a line of `count` pixels `stride` apart, from `source` into `target`.
void boxLine(const QRgb *source, QRgb *target, int count, qsizetype stride, int radius)
{
    const int width = 2 * radius + 1;
    const auto at = [&](int index) { return source[qBound(0, index, count - 1) * stride]; };
    std::array<int, 4> sum{};
    for (int index = -radius; index <= radius; ++index) {
        const QRgb pixel = at(index);
        sum[0] += qAlpha(pixel);
        sum[1] += qRed(pixel);
        sum[2] += qGreen(pixel);
        sum[3] += qBlue(pixel);
    }
    for (int index = 0; index < count; ++index) {
        // Adding the radius, half the width rounded down, rounds the average to nearest.
        target[index * stride] = qRgba((sum[1] + radius) / width, (sum[2] + radius) / width, (sum[3] + radius) / width,
                                       (sum[0] + radius) / width);
        // This reads behind the pixel just written, so source and target must be separate buffers.
        const QRgb leaving = at(index - radius);
        const QRgb entering = at(index + radius + 1);
        sum[0] += qAlpha(entering) - qAlpha(leaving);
        sum[1] += qRed(entering) - qRed(leaving);
        sum[2] += qGreen(entering) - qGreen(leaving);
        sum[3] += qBlue(entering) - qBlue(leaving);
    }
}

} // namespace

QImage gaussianBlurred(const QImage &image, double sigma)
{
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (sigma <= 0 || result.isNull())
        return result;
    const int width = result.width();
    const int height = result.height();
    std::vector<QRgb> scratch(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // Lines of 32-bit pixels are never padded, so a column steps by the width.
    auto *pixels = reinterpret_cast<QRgb *>(result.bits());
    for (const int box : boxWidths(sigma)) {
        const int radius = (box - 1) / 2;
        for (qsizetype y = 0; y < height; ++y)
            boxLine(pixels + y * width, scratch.data() + y * width, width, 1, radius);
        for (int x = 0; x < width; ++x)
            boxLine(scratch.data() + x, pixels + x, height, width, radius);
    }
    return result;
}

double sigmaOfBlurRadius(double blurRadius)
{
    // Without the test for zero, the added 0.5 would blur a shadow meant to be sharp.
    return blurRadius > 0 ? blurRadius * 0.57735 + 0.5 : 0;
}

} // namespace velto
