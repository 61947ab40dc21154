#include "photo_halo.h"

#include "on_photo.h"
#include "theme/photo_theme.h"
#include "widgets/paint/shape_shadow.h"

#include <QGraphicsEffect>
#include <QImage>
#include <QPainter>
#include <QtMath>

namespace velto {

namespace {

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
    // painted over.
    QRectF boundingRectFor(const QRectF &rect) const override
    {
        if (!OnPhoto::of(m_graphic))
            return rect;
        const double reach = qCeil(shadowReach(photoLabelHalo(Qt::white)));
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
        painter->drawImage(offset, haloOf(graphic.toImage(), *shown));
        painter->drawPixmap(offset, graphic);
    }

private:
    // The halo of the graphic's pixels, kept while they and the ink stay the same: a widget's effect
    // is handed new pixels at each paint, though most paints (a parent's, a pager's) change none.
    [[nodiscard]] const QImage &haloOf(const QImage &graphic, const QColor &shown)
    {
        if (graphic == m_graphicShown && shown == m_inkShown)
            return m_halo;
        m_halo = QImage(graphic.size(), QImage::Format_ARGB32_Premultiplied);
        m_halo.setDevicePixelRatio(graphic.devicePixelRatio());
        m_halo.fill(Qt::transparent);
        QPainter halo(&m_halo);
        paintShapeShadows(halo, QPointF(), graphic, photoLabelHalo(shown));
        halo.end();
        m_graphicShown = graphic;
        m_inkShown = shown;
        return m_halo;
    }

    [[nodiscard]] std::optional<QColor> ink() const { return OnPhoto::of(m_graphic) ? m_inkOf() : std::nullopt; }

    QWidget *m_graphic;
    std::function<std::optional<QColor>()> m_inkOf;
    QImage m_graphicShown;
    QColor m_inkShown;
    QImage m_halo;
};

} // namespace

void standOnPhotoHalo(QWidget *graphic, std::function<std::optional<QColor>()> inkOf)
{
    graphic->setGraphicsEffect(new PhotoHalo(graphic, std::move(inkOf)));
}

} // namespace velto
