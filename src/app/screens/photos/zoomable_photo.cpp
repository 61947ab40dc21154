#include "zoomable_photo.h"

#include "widgets/icons/icon.h"
#include "widgets/photo/picture_loader.h"

#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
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
        m_unreadable = image.isNull();
        update();
    });
}

QRectF ZoomablePhoto::pictureRect() const
{
    if (m_picture.isNull() || width() == 0 || height() == 0)
        return {};
    const QSizeF fitted = QSizeF(m_picture.size()).scaled(size(), Qt::KeepAspectRatio) * m_zoom;
    const QPointF centre = QRectF(rect()).center() + m_pan;
    return {centre - QPointF(fitted.width() / 2, fitted.height() / 2), fitted};
}

void ZoomablePhoto::zoomAt(double zoom, QPointF at)
{
    const double next = std::clamp(zoom, 1.0, maxZoom);
    // The point under the pointer stays under it.
    const QPointF fromCentre = at - QRectF(rect()).center() - m_pan;
    m_pan += fromCentre - fromCentre * (next / m_zoom);
    m_zoom = next;
    panBy({});
}

void ZoomablePhoto::panBy(QPointF delta)
{
    m_pan += delta;
    // The picture never leaves a gap on a side it overhangs, and stays centred where it fits.
    const QSizeF shown = pictureRect().size();
    const double roomX = std::max(0.0, (shown.width() - width()) / 2);
    const double roomY = std::max(0.0, (shown.height() - height()) / 2);
    m_pan = {std::clamp(m_pan.x(), -roomX, roomX), std::clamp(m_pan.y(), -roomY, roomY)};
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
    painter.drawImage(pictureRect(), m_picture);
}

void ZoomablePhoto::wheelEvent(QWheelEvent *event)
{
    if (event->modifiers().testFlag(Qt::ControlModifier)) {
        zoomAt(m_zoom * std::pow(kNotchZoom, event->angleDelta().y() / 120.0), event->position());
        event->accept();
        return;
    }
    if (m_zoom <= 1) {
        // Not zoomed: the wheel belongs to the pages.
        event->ignore();
        return;
    }
    panBy(QPointF(event->pixelDelta().isNull() ? event->angleDelta() / 2 : event->pixelDelta()));
    event->accept();
}

bool ZoomablePhoto::event(QEvent *event)
{
    if (event->type() == QEvent::NativeGesture) {
        auto *gesture = static_cast<QNativeGestureEvent *>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            zoomAt(m_zoom * (1 + gesture->value()), gesture->position());
            return true;
        }
    }
    return QWidget::event(event);
}

void ZoomablePhoto::mouseDoubleClickEvent(QMouseEvent *event)
{
    zoomAt(m_zoom > 1 ? 1 : kDoubleClickZoom, event->position());
}

void ZoomablePhoto::mousePressEvent(QMouseEvent *event)
{
    m_lastDrag = event->position();
    event->ignore();
}

void ZoomablePhoto::mouseMoveEvent(QMouseEvent *event)
{
    if (m_zoom > 1 && (event->buttons() & Qt::LeftButton)) {
        panBy(event->position() - m_lastDrag);
        event->accept();
    } else {
        event->ignore();
    }
    m_lastDrag = event->position();
}

} // namespace velto
