#pragma once

#include "widgets/photo/zoom_pan.h"

#include <QImage>
#include <QWidget>

namespace velto {

// A picture shown whole, to look closer at: the wheel and the + and - keys zoom in and out around
// the pointer (or the middle), a double click goes to twice the size there and back, 0 returns.
class CaptureZoomView : public QWidget
{
    Q_OBJECT

public:
    static constexpr double maxZoom = 4;

    explicit CaptureZoomView(QImage picture, QWidget *parent = nullptr);

    [[nodiscard]] double zoom() const { return m_view.zoom(); }
    // Zooms to `zoom`, within 1 and maxZoom, around the point `at`.
    void zoomTo(double zoom, QPointF at);

protected:
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QImage m_picture;
    ZoomPan m_view{maxZoom};
};

} // namespace velto
