/*
 * Places a fitted picture from a zoom factor and an offset of its centre; zooming and panning end
 * in the same clamp, which keeps the offset within the overhang.
 */
#include "zoom_pan.h"

#include <algorithm>

namespace velto {

QRectF ZoomPan::pictureRect(QSizeF picture, QSizeF view) const
{
    if (picture.isEmpty() || view.isEmpty())
        return {};
    const QSizeF fitted = picture.scaled(view, Qt::KeepAspectRatio) * m_zoom;
    const QPointF centre = QPointF(view.width() / 2, view.height() / 2) + m_pan;
    return {centre - QPointF(fitted.width() / 2, fitted.height() / 2), fitted};
}

void ZoomPan::zoomAt(double zoom, QPointF at, QSizeF picture, QSizeF view)
{
    const double next = std::clamp(zoom, 1.0, m_maxZoom);
    const QPointF fromCentre = at - QPointF(view.width() / 2, view.height() / 2) - m_pan;
    // Needs the old zoom: from 1 to 2, a point 100 right of the picture's centre would land at
    // 200, so the pan moves by -100 to hold it still.
    m_pan += fromCentre - fromCentre * (next / m_zoom);
    m_zoom = next;
    panBy({}, picture, view);
}

void ZoomPan::panBy(QPointF delta, QSizeF picture, QSizeF view)
{
    m_pan += delta;
    const QSizeF shown = pictureRect(picture, view).size();
    const double roomX = std::max(0.0, (shown.width() - view.width()) / 2);
    const double roomY = std::max(0.0, (shown.height() - view.height()) / 2);
    m_pan = {std::clamp(m_pan.x(), -roomX, roomX), std::clamp(m_pan.y(), -roomY, roomY)};
}

} // namespace velto
