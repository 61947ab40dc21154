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
// soft step of the edge it grew from.
[[nodiscard]] std::vector<double> grownCoverage(const QImage &picture, double radius)
{
    const int width = picture.width();
    const int height = picture.height();
    std::vector<double> coverage(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x < width; ++x)
            coverage[static_cast<std::size_t>(y * width + x)] = qAlpha(line[x]) / 255.0;
    }
    if (radius <= 0)
        return coverage;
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
    std::vector<double> grown(coverage.size(), 0);
    for (int y = 0; y < height; ++y) {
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
            grown[static_cast<std::size_t>(y * width + x)] = std::clamp(most, 0.0, 1.0);
        }
    }
    return grown;
}

// One shadow of the picture, the size of the picture.
[[nodiscard]] QImage shadowOf(const QImage &picture, const TextShadow &shadow)
{
    const qreal ratio = picture.devicePixelRatio();
    const std::vector<double> coverage = grownCoverage(picture, shadow.spread * ratio);
    QImage shade(picture.size(), QImage::Format_ARGB32_Premultiplied);
    const QColor color = shadow.color;
    for (int y = 0; y < shade.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(shade.scanLine(y));
        for (int x = 0; x < shade.width(); ++x) {
            const double alpha = color.alphaF() * coverage[static_cast<std::size_t>(y * shade.width() + x)];
            line[x] = qRgba(qRound(color.red() * alpha), qRound(color.green() * alpha), qRound(color.blue() * alpha),
                            qRound(255 * alpha));
        }
    }
    QImage blurred = gaussianBlurred(shade, sigmaOfBlurRadius(shadow.blurRadius) * ratio);
    blurred.setDevicePixelRatio(ratio);
    return blurred;
}

} // namespace

double shadowReach(const QList<TextShadow> &shadows)
{
    double reach = 0;
    for (const TextShadow &shadow : shadows) {
        const double offset = std::max(std::abs(shadow.offset.x()), std::abs(shadow.offset.y()));
        reach = std::max(reach, 3 * sigmaOfBlurRadius(shadow.blurRadius) + shadow.spread + offset);
    }
    return reach;
}

void paintShapeShadows(QPainter &painter, QPointF at, const QImage &picture, const QList<TextShadow> &shadows)
{
    const QImage shape = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (const TextShadow &shadow : shadows)
        painter.drawImage(at + shadow.offset, shadowOf(shape, shadow));
}

} // namespace velto
