#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace velto {

// How far a picture fitted whole into a view is zoomed and moved. Zooming keeps the picture's
// point under the pointer where it is, and the picture never leaves a gap on a side it overhangs.
class ZoomPan
{
public:
    explicit ZoomPan(double maxZoom) : m_maxZoom(maxZoom) {}

    [[nodiscard]] double zoom() const { return m_zoom; }
    // Where a picture of size `picture` stands in a view of size `view`; empty when either is.
    [[nodiscard]] QRectF pictureRect(QSizeF picture, QSizeF view) const;
    // Zooms to `zoom`, within 1 and the largest zoom, around the point `at` of the view.
    void zoomAt(double zoom, QPointF at, QSizeF picture, QSizeF view);
    void panBy(QPointF delta, QSizeF picture, QSizeF view);

private:
    double m_maxZoom;
    double m_zoom = 1;
    // The picture's centre away from the view's centre.
    QPointF m_pan;
};

} // namespace velto
