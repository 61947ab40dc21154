#include "photo_halo.h"

#include "on_photo.h"
#include "theme/photo_theme.h"
#include "widgets/paint/pixmap_cache.h"
#include "widgets/paint/shape_shadow.h"

#include <QGraphicsEffect>
#include <QHashFunctions>
#include <QImage>
#include <QPainter>
#include <QtMath>

namespace velto {

namespace {

// A halo as made: from the graphic's coverage alone, in its shade, at a pixel ratio.
struct HaloKey {
    size_t coverage;
    QSize size;
    QRgb shade;
    int ratio;

    friend bool operator==(const HaloKey &, const HaloKey &) = default;
};

size_t qHash(const HaloKey &key, size_t seed = 0) noexcept
{
    return qHashMulti(seed, key.coverage, key.size.width(), key.size.height(), key.shade, key.ratio);
}

[[nodiscard]] size_t coverageHash(const QImage &graphic)
{
    const QImage alpha = graphic.convertToFormat(QImage::Format_Alpha8);
    size_t hash = 0;
    for (int y = 0; y < alpha.height(); ++y)
        hash = qHashBits(alpha.constScanLine(y), static_cast<size_t>(alpha.width()), hash);
    return hash;
}

// The halo of a graphic's pixels. It hangs on their coverage and the shade only, so graphics that
// cover the same pixels (two arrows, the memo badges) share one, and a widget's effect, handed new
// pixels at each paint though most paints (a parent's, a pager's) change none, blurs them once.
[[nodiscard]] QPixmap haloOf(const QImage &graphic, const QColor &shown)
{
    static PixmapCache<HaloKey> cache(4 * 1024);
    const QColor shade = photoLabelShade(shown);
    const HaloKey key{coverageHash(graphic), graphic.size(), shade.rgba(), qRound(graphic.devicePixelRatio() * 100)};
    return cache.get(key, [&] {
        QImage halo(graphic.size(), QImage::Format_ARGB32_Premultiplied);
        halo.setDevicePixelRatio(graphic.devicePixelRatio());
        halo.fill(Qt::transparent);
        QPainter painter(&halo);
        paintShapeShadows(painter, QPointF(), graphic, photoLabelHalo(shown));
        painter.end();
        return QPixmap::fromImage(halo);
    });
}

// Draws the graphic's halo under it, past its edges, which a widget's own painting cannot reach.
class PhotoHalo final : public QGraphicsEffect
{
public:
    PhotoHalo(QWidget *graphic, std::function<std::optional<QColor>()> inkOf)
        : QGraphicsEffect(graphic), m_graphic(graphic), m_inkOf(std::move(inkOf))
    {
    }

protected:
    // Over a photo the halo's room is kept whatever the ink, so that a halo the graphic drops is
    // painted over; a halo of either shade reaches as far.
    QRectF boundingRectFor(const QRectF &rect) const override
    {
        if (!OnPhoto::of(m_graphic))
            return rect;
        static const double reach = qCeil(shadowReach(photoLabelHalo(Qt::white)));
        return rect.adjusted(-reach, -reach, reach, reach);
    }

    void draw(QPainter *painter) override
    {
        const std::optional<QColor> shown = ink();
        if (!shown) {
            drawSource(painter);
            return;
        }
        QPoint offset;
        const QPixmap graphic = sourcePixmap(Qt::LogicalCoordinates, &offset, PadToEffectiveBoundingRect);
        if (graphic.isNull())
            return;
        painter->drawPixmap(offset, haloOf(graphic.toImage(), *shown));
        painter->drawPixmap(offset, graphic);
    }

private:
    [[nodiscard]] std::optional<QColor> ink() const { return OnPhoto::of(m_graphic) ? m_inkOf() : std::nullopt; }

    QWidget *m_graphic;
    std::function<std::optional<QColor>()> m_inkOf;
};

} // namespace

void standOnPhotoHalo(QWidget *graphic, std::function<std::optional<QColor>()> inkOf)
{
    graphic->setGraphicsEffect(new PhotoHalo(graphic, std::move(inkOf)));
}

} // namespace velto
