/*
 * Draws a picture cropped into a small rounded box, then the outline and the button's states over
 * it.
 */
#include "capture_thumb.h"

#include "theme/theme_scope.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr double kRadius = 8;
} // namespace

CaptureThumb::CaptureThumb(QImage picture, QWidget *parent) : Pressable(parent), m_picture(std::move(picture))
{
    setObjectName(u"capture-thumb"_s);
    setFixedSize(sizeHint());
    setToolTip(u"캡처 크게 보기"_s);
    setAccessibleName(u"캡처 크게 보기"_s);
}

void CaptureThumb::paintEvent(QPaintEvent *)
{
    const VeltoColors colors = velto(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(box, kRadius, kRadius);
    painter.fillPath(shape, colors.paper);
    if (!m_picture.isNull()) {
        painter.save();
        painter.setClipPath(shape);
        // Expanding fills the box and lets one side run over. In the box of 33 by 43, a picture of
        // 1000 by 2000 becomes 33 by 66 and loses its bottom, while one of 2000 by 1000 becomes 86
        // by 43 and loses both sides equally.
        const QSizeF drawn = QSizeF(m_picture.size()).scaled(box.size(), Qt::KeepAspectRatioByExpanding);
        painter.drawImage(QRectF(QPointF(box.center().x() - drawn.width() / 2, box.top()), drawn), m_picture);
        // Drops the clip, which would cut off the outer half of the outline's pen.
        painter.restore();
    }
    painter.setPen(QPen(colors.outline, 1));
    painter.drawPath(shape);
    paintStates(painter, shape, themeOf(this)->colorScheme.onSurface);
}

} // namespace velto
