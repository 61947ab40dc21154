/*
 * Draws a rounded rectangle's shadow by painting the shape into a transparent image, blurring it
 * and keeping the result in one cache that lives across calls. Each call converts its sizes to
 * device pixels, looks the picture up by them and, on a miss, has blurredShape make it. The pixmap
 * is then drawn moved by the shadow's offset, which is not in the key, so shadows that differ only
 * in offset share a picture.
 */
#include "soft_shadow.h"

#include "blur.h"
#include "pixmap_cache.h"

#include <QHashFunctions>
#include <QPainter>
#include <QPixmap>
#include <QtMath>

namespace velto {

namespace {

struct ShadowKey {
    int width;
    int height;
    int radius;
    QRgb color;
    int blur;

    friend bool operator==(const ShadowKey &, const ShadowKey &) = default;
};

size_t qHash(const ShadowKey &key, size_t seed = 0) noexcept
{
    return qHashMulti(seed, key.width, key.height, key.radius, key.color, key.blur);
}

// Sizes are kept in hundredths of a device pixel.
int hundredths(double value)
{
    return qRound(value * 100);
}

QImage blurredShape(QSizeF size, double radius, const QColor &color, double sigma, double margin)
{
    QImage image(qCeil(size.width() + 2 * margin), qCeil(size.height() + 2 * margin),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(QRectF(QPointF(margin, margin), size), radius, radius);
    painter.end();
    return gaussianBlurred(image, sigma);
}

} // namespace

double shadowReach(const SoftShadow &shadow)
{
    return qCeil(3 * sigmaOfBlurRadius(shadow.blurRadius)) + qMax(qAbs(shadow.offset.x()), qAbs(shadow.offset.y()));
}

void paintSoftShadow(QPainter &painter, const QRectF &shape, double radius, const SoftShadow &shadow)
{
    if (shadow.color.alpha() == 0 || shape.isEmpty())
        return;
    static PixmapCache<ShadowKey> cache(4 * 1024);
    const qreal ratio = painter.device()->devicePixelRatioF();
    const double sigma = sigmaOfBlurRadius(shadow.blurRadius) * ratio;
    // Three sigmas of room for the blur to fade out plus one spare pixel: a sigma of 4 gives 13
    // device pixels on each side.
    const double margin = qCeil(3 * sigma) + 1;
    const QSizeF pixels = shape.size() * ratio;
    const ShadowKey key{hundredths(pixels.width()), hundredths(pixels.height()), hundredths(radius * ratio),
                        shadow.color.rgba(), hundredths(sigma)};
    const QPixmap picture = cache.get(key, [&] {
        QPixmap blurred = QPixmap::fromImage(blurredShape(pixels, radius * ratio, shadow.color, sigma, margin));
        blurred.setDevicePixelRatio(ratio);
        return blurred;
    });
    // The margin counts device pixels but the painter's coordinates are logical, hence the
    // division: 13 at a ratio of 2 moves the picture 6.5 up and left.
    painter.drawPixmap(shape.topLeft() + shadow.offset - QPointF(margin, margin) / ratio, picture);
}

} // namespace velto
