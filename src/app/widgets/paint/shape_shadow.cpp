#include "shape_shadow.h"

#include "blur.h"

#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace velto {

namespace {

// The picture's coverage grown by `radius` device pixels: each pixel as covered as the most covered
// one around it, less the distance between them beyond the radius, so that a grown edge keeps the
// soft step of the edge it grew from. Only the alpha of the result counts.
[[nodiscard]] QImage grownCoverage(const QImage &picture, double radius)
{
    if (radius <= 0)
        return picture;
    const int width = picture.width();
    const int height = picture.height();
    std::vector<double> coverage(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x < width; ++x)
            coverage[static_cast<std::size_t>(y * width + x)] = qAlpha(line[x]) / 255.0;
    }
    // The neighbours that can lend a pixel coverage, each with how far it lies beyond the radius.
    struct Neighbour {
        int dx;
        int dy;
        double beyond;
    };
    const int reach = qCeil(radius);
    std::vector<Neighbour> around;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            if (const double beyond = std::max(0.0, std::hypot(dx, dy) - radius); beyond < 1)
                around.push_back({dx, dy, beyond});
        }
    }
    QImage grown(picture.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(grown.scanLine(y));
        for (int x = 0; x < width; ++x) {
            double most = 0;
            for (const Neighbour &neighbour : around) {
                const int u = x + neighbour.dx;
                const int v = y + neighbour.dy;
                if (u < 0 || v < 0 || u >= width || v >= height)
                    continue;
                most = std::max(most, coverage[static_cast<std::size_t>(v * width + u)] - neighbour.beyond);
                if (most >= 1)
                    break;
            }
            line[x] = qRgba(0, 0, 0, qRound(255 * std::clamp(most, 0.0, 1.0)));
        }
    }
    return grown;
}

// One shadow of the picture, the size of the picture.
[[nodiscard]] QImage shadowOf(const QImage &picture, const TextShadow &shadow)
{
    const qreal ratio = picture.devicePixelRatio();
    QImage shade = grownCoverage(picture, shadow.spread * ratio);
    paintCoverage(shade, shadow.color);
    QImage blurred = gaussianBlurred(shade, sigmaOfBlurRadius(shadow.blurRadius) * ratio);
    blurred.setDevicePixelRatio(ratio);
    return blurred;
}

} // namespace

double spreadBlurReach(const TextShadow &shadow)
{
    return 3 * sigmaOfBlurRadius(shadow.blurRadius) + shadow.spread;
}

double shadowReach(const QList<TextShadow> &shadows)
{
    double reach = 0;
    for (const TextShadow &shadow : shadows) {
        const double offset = std::max(std::abs(shadow.offset.x()), std::abs(shadow.offset.y()));
        reach = std::max(reach, spreadBlurReach(shadow) + offset);
    }
    return reach;
}

void paintCoverage(QImage &picture, const QColor &color)
{
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(picture.rect(), color);
}

void paintShapeShadows(QPainter &painter, QPointF at, const QImage &picture, const QList<TextShadow> &shadows)
{
    const QImage shape = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (const TextShadow &shadow : shadows)
        painter.drawImage(at + shadow.offset, shadowOf(shape, shadow));
}

} // namespace velto
