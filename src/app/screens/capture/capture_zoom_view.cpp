/*
 * Turns wheel, double click and keys into a wanted zoom and an anchor point, all passed through
 * zoomTo(), which updates the zoom state and repaints. Painting asks that state where the picture
 * lies for the current widget size, so a resize needs no extra step here.
 */
#include "capture_zoom_view.h"

#include "theme/theme_scope.h"
#include "widgets/desktop/focus_ring.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
// Steps multiply, so one in and one out cancel: 1, 1.25, 1. From 1, the seventh step in would
// reach 4.77 and is held at 4.
constexpr double kStep = 1.25;
constexpr double kDoubleClickZoom = 2;
} // namespace

CaptureZoomView::CaptureZoomView(QImage picture, QWidget *parent) : QWidget(parent), m_picture(std::move(picture))
{
    makeFocusable(this, Qt::StrongFocus);
    setAccessibleName(u"캡처"_s);
}

void CaptureZoomView::zoomTo(double zoom, QPointF at)
{
    m_view.zoomAt(zoom, at, m_picture.size(), size());
    update();
}

void CaptureZoomView::wheelEvent(QWheelEvent *event)
{
    const int delta = event->angleDelta().y();
    if (delta == 0) {
        // A purely sideways scroll has no vertical part and is left to the parent.
        event->ignore();
        return;
    }
    zoomTo(delta > 0 ? zoom() * kStep : zoom() / kStep, event->position());
}

void CaptureZoomView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Any enlargement goes back to 1 first: 1.25 becomes 1, and only the next double click gives
    // 2.
    zoomTo(zoom() > 1 ? 1 : kDoubleClickZoom, event->position());
}

void CaptureZoomView::keyPressEvent(QKeyEvent *event)
{
    const QPointF middle = QRectF(rect()).center();
    switch (event->key()) {
    case Qt::Key_Plus:
    // On many keyboards + is Shift and =, so = works without Shift.
    case Qt::Key_Equal:
        zoomTo(zoom() * kStep, middle);
        break;
    case Qt::Key_Minus:
        zoomTo(zoom() / kStep, middle);
        break;
    case Qt::Key_0:
        zoomTo(1, middle);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void CaptureZoomView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_picture.isNull())
        painter.fillRect(rect(), velto(this).paper);
    else
        painter.drawImage(m_view.pictureRect(m_picture.size(), size()), m_picture);
    QPainterPath edge;
    edge.addRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    paintFocusRing(painter, *this, edge);
}

} // namespace velto
