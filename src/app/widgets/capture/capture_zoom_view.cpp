/*
 * Keeps a zoom factor and an offset, and derives from them the rectangle the picture is drawn in.
 * fitted() gives the picture's place at zoom 1, shown() scales that about the view's centre and
 * adds the offset, and paintEvent() draws there. Wheel, double click and keys all end in zoomTo(),
 * the one place that changes the two values.
 */
#include "capture_zoom_view.h"

#include "theme/theme_scope.h"
#include "widgets/desktop/focus_ring.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr double kStep = 1.25;
constexpr double kDoubleClickZoom = 2;
} // namespace

CaptureZoomView::CaptureZoomView(QImage picture, QWidget *parent) : QWidget(parent), m_picture(std::move(picture))
{
    // The zoom keys reach keyPressEvent() only while the view has the focus.
    makeFocusable(this, Qt::StrongFocus);
    setAccessibleName(u"캡처"_s);
}

QRectF CaptureZoomView::fitted() const
{
    if (m_picture.isNull())
        return {};
    // A 400 × 200 picture in a 200 × 200 view becomes 200 × 100 at (0, 50).
    const QSizeF size = QSizeF(m_picture.size()).scaled(QSizeF(this->size()), Qt::KeepAspectRatio);
    return {QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size};
}

QRectF CaptureZoomView::shown() const
{
    const QRectF whole = fitted();
    const QPointF centre = QRectF(rect()).center();
    const QSizeF size = whole.size() * m_zoom;
    // At zoom 2 that picture is 400 × 200 with its corner at (-100, 0), before the offset.
    return {centre + (whole.topLeft() - centre) * m_zoom + m_offset, size};
}

void CaptureZoomView::zoomTo(double zoom, QPointF at)
{
    const double next = std::clamp(zoom, 1.0, maxZoom);
    // Must be read before m_zoom changes, as shown() depends on it.
    const QRectF before = shown();
    // A null picture or a view without size would lead to a division by zero below.
    if (before.isEmpty())
        return;
    // The point under `at`, as a share of the picture, stays under `at`.
    const QPointF share((at.x() - before.left()) / before.width(), (at.y() - before.top()) / before.height());
    m_zoom = next;
    m_offset = {};
    const QRectF plain = shown();
    // With the offset cleared, shown() gives the centred place, and the difference is the new
    // offset. Going from 1 to 2 at (50, 100) in the example, the share is (0.25, 0.5), which lands
    // on (0, 100), so the offset is (50, 0).
    m_offset = at - (plain.topLeft() + QPointF(share.x() * plain.width(), share.y() * plain.height()));
    // clamp() returns exactly 1 at the lower end, so the comparison holds; the whole picture goes
    // back to the middle.
    if (m_zoom == 1)
        m_offset = {};
    update();
}

void CaptureZoomView::wheelEvent(QWheelEvent *event)
{
    const int delta = event->angleDelta().y();
    // A purely sideways scroll is left for the parent.
    if (delta == 0) {
        event->ignore();
        return;
    }
    // Only the direction counts: each event is one step, however large its delta.
    zoomTo(delta > 0 ? m_zoom * kStep : m_zoom / kStep, event->position());
}

void CaptureZoomView::mouseDoubleClickEvent(QMouseEvent *event)
{
    zoomTo(m_zoom > 1 ? 1 : kDoubleClickZoom, event->position());
}

void CaptureZoomView::keyPressEvent(QKeyEvent *event)
{
    const QPointF middle = QRectF(rect()).center();
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        zoomTo(m_zoom * kStep, middle);
        break;
    case Qt::Key_Minus:
        zoomTo(m_zoom / kStep, middle);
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
        painter.drawImage(shown(), m_picture);
    QPainterPath edge;
    edge.addRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    paintFocusRing(painter, *this, edge);
}

} // namespace velto
