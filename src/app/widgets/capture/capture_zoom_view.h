#pragma once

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

    [[nodiscard]] double zoom() const { return m_zoom; }
    // Zooms to `zoom`, within 1 and maxZoom, keeping the picture's point under `at` where it is.
    void zoomTo(double zoom, QPointF at);

protected:
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The picture fitted whole into the view, before zooming.
    [[nodiscard]] QRectF fitted() const;
    [[nodiscard]] QRectF shown() const;

    QImage m_picture;
    double m_zoom = 1;
    // Where the fitted picture's point at the view's centre has moved, in view pixels.
    QPointF m_offset;
};

} // namespace velto
