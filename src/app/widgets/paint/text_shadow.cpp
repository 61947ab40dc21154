/*
 * Paints each shadow of a text as a blurred picture taken from a cache that lives across calls,
 * drawn in the order of the list, so later shadows land on earlier ones. A picture missing from
 * the cache is made by blurredText in device pixels: plain text goes through drawText, while a
 * spread above zero goes through paintGrownText and is coloured afterwards. The shadow's offset
 * only moves the finished picture and is not in the key.
 */
#include "text_shadow.h"

#include "blur.h"
#include "pixmap_cache.h"
#include "shape_shadow.h"

#include <QFontMetricsF>
#include <QHashFunctions>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>

namespace velto {

namespace {

// Fractions are held as whole hundredths, so that equality and hash work on integers: a sigma of
// 2.504 and one of 2.5 both become 250 and share a picture.
struct ShadowKey {
    QString text;
    QString font;
    int flags;
    QSize size;
    QRgb color;
    int sigma;
    int spread;
    int ratio;

    friend bool operator==(const ShadowKey &, const ShadowKey &) = default;
};

size_t qHash(const ShadowKey &key, size_t seed = 0) noexcept
{
    return qHashMulti(seed, key.text, key.font, key.flags, key.size.width(), key.size.height(), key.color, key.sigma,
                      key.spread, key.ratio);
}

// The text's strokes grown by `spread` on every side, opaque: its outline as drawText places one
// line in the box, stroked round about and filled.
void paintGrownText(QPainter &painter, const QRectF &box, int flags, const QString &text, const QFont &font,
                    double spread)
{
    const QFontMetricsF metrics(font);
    // addText wants the baseline rather than a box, so the line is first placed by the flags and
    // the font's ascent is added to its top.
    const QRectF placed = metrics.boundingRect(box, flags, text);
    QPainterPath strokes;
    strokes.addText(QPointF(placed.left(), placed.top() + metrics.ascent()), font, text);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pen lies half on each side of the outline, so a spread of 2 takes a pen 4 wide; the inner
    // half disappears under the fill.
    painter.strokePath(strokes, QPen(Qt::black, 2 * spread, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(strokes, Qt::black);
}

QPixmap blurredText(const ShadowKey &key, const QFont &font, qreal ratio, double sigma, double spread, int margin)
{
    QImage image(key.size + QSize(2 * margin, 2 * margin), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // From here on the painter takes logical units, as the font and the spread do; the box below
    // is therefore divided by the ratio, since margin and key size are in device pixels.
    painter.scale(ratio, ratio);
    const QRectF box(margin / ratio, margin / ratio, key.size.width() / ratio, key.size.height() / ratio);
    const QColor color = QColor::fromRgba(key.color);
    if (spread > 0) {
        paintGrownText(painter, box, key.flags, key.text, font, spread);
        painter.end();
        // The colour's own alpha once over the whole, not twice where the stroke and the fill meet.
        paintCoverage(image, color);
    } else {
        painter.setFont(font);
        painter.setPen(color);
        painter.drawText(box, key.flags, key.text);
        painter.end();
    }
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
        // Room for the strokes to stand a spread past the box as well.
        const int margin = qCeil((spreadBlurReach(shadow) + shadow.spread) * ratio) + 1;
        const ShadowKey key{text,
                            font.key(),
                            flags,
                            QSize(qCeil(rect.width() * ratio), qCeil(rect.height() * ratio)),
                            shadow.color.rgba(),
                            qRound(sigma * 100),
                            qRound(shadow.spread * 100),
                            qRound(ratio * 100)};
        const QPixmap picture =
            cache.get(key, [&] { return blurredText(key, font, ratio, sigma, shadow.spread, margin); });
        // Takes the picture's margin back off in logical units, so that the text box inside it
        // lies over `rect` plus the offset.
        painter.drawPixmap(rect.topLeft() + shadow.offset - QPointF(margin, margin) / ratio, picture);
    }
}

} // namespace velto
