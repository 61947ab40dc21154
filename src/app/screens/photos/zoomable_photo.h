#pragma once

#include "widgets/photo/zoom_pan.h"

#include <QImage>
#include <QPointF>
#include <QWidget>

namespace velto {

// One page of the photo viewer: the photo's full-size file centred and fitted inside the page,
// which the user zooms up to five times the fitted size (Ctrl and the wheel, a pinch on a touch
// pad, a double click) and pans while zoomed (the wheel, or dragging). A file that cannot be shown
// leaves a broken-image icon in its place.
class ZoomablePhoto final : public QWidget
{
    Q_OBJECT

public:
    static constexpr double maxZoom = 5;

    // An empty path shows the icon at once.
    ZoomablePhoto(const QString &path, int filesVersion, QWidget *parent = nullptr);

    [[nodiscard]] bool isUnreadable() const { return m_unreadable; }
    [[nodiscard]] bool isLoaded() const { return m_unreadable || !m_picture.isNull(); }
    [[nodiscard]] double zoom() const { return m_view.zoom(); }
    // Zooms around a point of the page, within 1 and maxZoom.
    void zoomAt(double zoom, QPointF at);

protected:
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool event(QEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void panBy(QPointF delta);

    QImage m_picture;
    bool m_unreadable = false;
    ZoomPan m_view{maxZoom};
    QPointF m_lastDrag;
};

} // namespace velto
