#include "text_shadow.h"

#include "blur.h"
#include "pixmap_cache.h"

#include <QHashFunctions>
#include <QPainter>
#include <QPixmap>
#include <QtMath>

namespace velto {

namespace {

struct ShadowKey {
    QString text;
    QString font;
    int flags;
    QSize size;
    QRgb color;
    int sigma;
    int ratio;

    friend bool operator==(const ShadowKey &, const ShadowKey &) = default;
};

size_t qHash(const ShadowKey &key, size_t seed = 0) noexcept
{
    return qHashMulti(seed, key.text, key.font, key.flags, key.size.width(), key.size.height(), key.color, key.sigma,
                      key.ratio);
}

QPixmap blurredText(const ShadowKey &key, const QFont &font, qreal ratio, double sigma, int margin)
{
    QImage image(key.size + QSize(2 * margin, 2 * margin), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(ratio, ratio);
    painter.setFont(font);
    painter.setPen(QColor::fromRgba(key.color));
    painter.drawText(QRectF(margin / ratio, margin / ratio, key.size.width() / ratio, key.size.height() / ratio),
                     key.flags, key.text);
    painter.end();
    QPixmap blurred = QPixmap::fromImage(gaussianBlurred(image, sigma));
    blurred.setDevicePixelRatio(ratio);
    return blurred;
}

} // namespace

void paintTextShadows(QPainter &painter, const QRectF &rect, int flags, const QString &text, const QFont &font,
                      const QList<TextShadow> &shadows)
{
    static PixmapCache<ShadowKey> cache(8 * 1024);
    const qreal ratio = painter.device()->devicePixelRatioF();
    for (const TextShadow &shadow : shadows) {
        const double sigma = sigmaOfBlurRadius(shadow.blurRadius) * ratio;
        const int margin = qCeil(3 * sigma) + 1;
        const ShadowKey key{text,
                            font.key(),
                            flags,
                            QSize(qCeil(rect.width() * ratio), qCeil(rect.height() * ratio)),
                            shadow.color.rgba(),
                            qRound(sigma * 100),
                            qRound(ratio * 100)};
        const QPixmap picture = cache.get(key, [&] { return blurredText(key, font, ratio, sigma, margin); });
        painter.drawPixmap(rect.topLeft() + shadow.offset - QPointF(margin, margin) / ratio, picture);
    }
}

} // namespace velto
