/*
 * Places the memo pad in its layer and animates it by presence, from 0 when away to 1 at rest.
 * While it moves, the real pad stays at its final place, hidden by an opacity effect, and a
 * PadPicture paints a grabbed image of it through placement and opacityAt. At full presence both
 * the effect and the picture are dropped, so leaving grabs a new image with the current text. With
 * reduced motion the effect fades the pad itself and no picture is made.
 */
#include "memo_pad_route.h"

#include "day_memo_pad.h"
#include "widgets/frame/modal_layer.h"
#include "widgets/motion/reduced_motion.h"
#include "widgets/wanted_height.h"

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QLayout>
#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr std::chrono::milliseconds kEnter{280};
constexpr std::chrono::milliseconds kLeave{220};
constexpr int kSide = 20;
constexpr int kEnd = 24;

// The pad's picture, drawn over the layer while the pad moves.
class PadPicture final : public QWidget
{
public:
    PadPicture(QPixmap picture, QRect rest, QWidget *layer)
        : QWidget(layer), m_picture(std::move(picture)), m_rest(rest)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(layer->rect());
    }

    void show(double t, const QPointF &origin)
    {
        m_t = t;
        m_origin = origin;
        // The layer may have been resized since the last frame, and the paint takes the window's
        // middle from this rect.
        if (const QWidget *layer = parentWidget())
            setGeometry(layer->rect());
        QWidget::show();
        raise();
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setOpacity(MemoPadRoute::opacityAt(m_t));
        painter.setTransform(MemoPadRoute::placement(m_t, m_origin, QRectF(rect()).center(), QRectF(m_rest).center()));
        const QSizeF size = m_rest.size();
        // Centred on (0, 0) so that the transform scales about the pad's middle. The source is the
        // whole pixmap in its own pixels, which fits a high-density grab back to the pad's logical
        // size.
        painter.drawPixmap(QRectF(QPointF(-size.width() / 2, -size.height() / 2), size), m_picture,
                           QRectF(m_picture.rect()));
    }

private:
    QPixmap m_picture;
    QRect m_rest;
    double m_t = 0;
    QPointF m_origin;
};

} // namespace

MemoPadRoute::MemoPadRoute(std::optional<QPoint> origin) : ModalRoute(kEnter, kLeave), m_origin(origin) {}

QTransform MemoPadRoute::placement(double t, const QPointF &origin, const QPointF &centre, const QPointF &padCentre)
{
    const double scale = smallest + (1 - smallest) * t;
    // With t = 0.5 and an origin 200 pixels left of the centre, the picture is drawn 100 pixels
    // left of its resting place at scale 0.08 + 0.92 × 0.5 = 0.54.
    const QPointF at = padCentre + (origin - centre) * (1 - t);
    QTransform transform;
    transform.translate(at.x(), at.y());
    transform.scale(scale, scale);
    return transform;
}

double MemoPadRoute::opacityAt(double t)
{
    static const QEasingCurve easeOut = [] {
        QEasingCurve curve(QEasingCurve::BezierSpline);
        // An ease-out curve, so the picture turns opaque early: at t = 0.5 the opacity is already
        // about 0.68.
        curve.addCubicBezierSegment(QPointF(0, 0), QPointF(0.58, 1), QPointF(1, 1));
        return curve;
    }();
    return easeOut.valueForProgress(qBound(0.0, t, 1.0));
}

QWidget *MemoPadRoute::frame(QWidget *content)
{
    QWidget *layer = ModalRoute::frame(content);
    layer->setAccessibleName(u"메모장 닫기"_s);
    return layer;
}

QRect MemoPadRoute::contentPlace(const QRect &area) const
{
    const int margin = DayMemoPad::shadowMargin;
    const int cardWidth = qMax(0, qMin(DayMemoPad::maxWidth, area.width() - 2 * kSide));
    // In an area 360 wide the card gets 320 and the widget 384, so its left edge lies at -12. The
    // shadow room overhangs the area while the card itself keeps its 20 pixels at the side.
    const int width = cardWidth + 2 * margin;
    const QWidget *pad = content();
    if (pad == nullptr)
        return {};
    const int height = qMin(wantedHeight(pad, width), area.height() - 2 * kEnd + 2 * margin);
    return {area.left() + (area.width() - width) / 2, area.top() + (area.height() - height) / 2, width, height};
}

QPointF MemoPadRoute::originInLayer(const QWidget &layer) const
{
    if (!m_origin)
        return QRectF(layer.rect()).center();
    return layer.mapFromGlobal(*m_origin);
}

void MemoPadRoute::present(double presence)
{
    QWidget *pad = content();
    QWidget *layer = view();
    if (pad == nullptr || layer == nullptr)
        return;
    if (presence >= 1.0) {
        // Removing the effect also deletes it. Deleting the picture clears the QPointer, which is
        // how the next departure knows to grab again.
        pad->setGraphicsEffect(nullptr);
        delete m_picture;
        return;
    }
    auto *hidden = qobject_cast<QGraphicsOpacityEffect *>(pad->graphicsEffect());
    if (hidden == nullptr) {
        hidden = new QGraphicsOpacityEffect;
        pad->setGraphicsEffect(hidden);
    }
    if (reducedMotion()) {
        hidden->setOpacity(presence);
        return;
    }
    hidden->setOpacity(0);
    auto *picture = static_cast<PadPicture *>(m_picture.data());
    if (picture == nullptr) {
        // The first frame may come before a pending layout has run; the grab needs the lines in
        // their final places.
        if (QLayout *const lines = pad->layout())
            lines->activate();
        picture = new PadPicture(pad->grab(), pad->geometry(), layer);
        m_picture = picture;
    }
    picture->show(presence, originInLayer(*layer));
}

} // namespace velto
