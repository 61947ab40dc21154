/*
 * Loads a picture in the background and paints it where m_view places it. Ctrl with the wheel, a
 * pinch and a double click end in zoomAt, the plain wheel and a drag in panBy; both give m_view
 * the current picture and widget sizes and ask for a repaint. Input that the photo has no use for
 * at its fitted size is ignored, so that it travels on to the parent.
 */
#include "zoomable_photo.h"

#include "widgets/icons/icon.h"
#include "widgets/photo/picture_loader.h"

#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

namespace velto {

namespace {
constexpr double kBrokenIcon = 48;
const QColor kBrokenInk(255, 255, 255, 153);
// A double click zooms in this far, or back out.
constexpr double kDoubleClickZoom = 2.5;
// One notch of the wheel (120 units) zooms by this factor.
constexpr double kNotchZoom = 1.25;
} // namespace

ZoomablePhoto::ZoomablePhoto(const QString &path, int filesVersion, QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_AcceptTouchEvents);
    if (path.isEmpty()) {
        m_unreadable = true;
        return;
    }
    // The whole file: zooming in five times needs every pixel it has.
    PictureLoader::shared().load({.path = path, .version = filesVersion}, this, [this](const QImage &image) {
        m_picture = image;
        // A null image means the load failed. Until this callback runs the picture is null and the
        // flag false, a third state in which paintEvent draws nothing.
        m_unreadable = image.isNull();
        update();
    });
}

void ZoomablePhoto::zoomAt(double zoom, QPointF at)
{
    m_view.zoomAt(zoom, at, m_picture.size(), size());
    update();
}

void ZoomablePhoto::panBy(QPointF delta)
{
    m_view.panBy(delta, m_picture.size(), size());
    update();
}

void ZoomablePhoto::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_unreadable) {
        painter.setRenderHint(QPainter::Antialiasing);
        const QPointF centre = QRectF(rect()).center();
        paintIcon(painter, Icon::brokenImage,
                  QRectF(centre - QPointF(kBrokenIcon / 2, kBrokenIcon / 2), QSizeF(kBrokenIcon, kBrokenIcon)),
                  kBrokenInk);
        return;
    }
    if (m_picture.isNull())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(m_view.pictureRect(m_picture.size(), size()), m_picture);
}

void ZoomablePhoto::wheelEvent(QWheelEvent *event)
{
    if (event->modifiers().testFlag(Qt::ControlModifier)) {
        // As a power, partial notches add up: 120 gives 1.25, -120 gives 0.8, and two steps of 60
        // equal one of 120.
        zoomAt(zoom() * std::pow(kNotchZoom, event->angleDelta().y() / 120.0), event->position());
        event->accept();
        return;
    }
    if (zoom() <= 1) {
        // Not zoomed: the wheel belongs to the pages.
        event->ignore();
        return;
    }
    // Devices that report no pixels leave pixelDelta null; half the angle stands in for it, so a
    // notch of 120 pans by 60.
    panBy(QPointF(event->pixelDelta().isNull() ? event->angleDelta() / 2 : event->pixelDelta()));
    event->accept();
}

bool ZoomablePhoto::event(QEvent *event)
{
    if (event->type() == QEvent::NativeGesture) {
        auto *gesture = static_cast<QNativeGestureEvent *>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            // The gesture's value is a relative change: 0.1 at zoom 2 gives 2.2.
            zoomAt(zoom() * (1 + gesture->value()), gesture->position());
            return true;
        }
    }
    // Everything else must go through QWidget, which calls the mouse, wheel and paint handlers.
    return QWidget::event(event);
}

void ZoomablePhoto::mouseDoubleClickEvent(QMouseEvent *event)
{
    zoomAt(zoom() > 1 ? 1 : kDoubleClickZoom, event->position());
}

void ZoomablePhoto::mousePressEvent(QMouseEvent *event)
{
    m_lastDrag = event->position();
    // The position is noted even though the press is passed on to the parent, so that the first
    // move pans only by its distance from the press.
    event->ignore();
}

void ZoomablePhoto::mouseMoveEvent(QMouseEvent *event)
{
    if (zoom() > 1 && (event->buttons() & Qt::LeftButton)) {
        panBy(event->position() - m_lastDrag);
        event->accept();
    } else {
        event->ignore();
    }
    // Updated also while nothing pans, so that a later pan does not start with a jump.
    m_lastDrag = event->position();
}

} // namespace velto
