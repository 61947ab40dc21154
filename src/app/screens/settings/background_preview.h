#pragma once

#include "models/calendar_background.h"

#include <QPointF>
#include <QWidget>

#include <optional>

class QPinchGesture;

namespace velto {

class CalendarPhotoLayer;

// The picture of a background under the sample month, as wide as its place and 0.82 times as
// tall. Dragging moves the picture with the pointer (more slowly when zoomed in); a pinch on a touch
// screen, a trackpad's zoom or Ctrl and the wheel zoom it; the arrow keys move it and + and - zoom it.
class BackgroundPreview : public QWidget
{
    Q_OBJECT

public:
    BackgroundPreview(const QString &id, QWidget *parent = nullptr);

    void showBackground(const CalendarBackground &background, const QString &file);

    // The background after a gesture's step: moved by (dx, dy) pixels and, unless the scale is 1,
    // zoomed to the zoom at the gesture's start times the scale; copies keep every value in range.
    [[nodiscard]] static CalendarBackground afterGesture(const CalendarBackground &background, QSizeF size,
                                                         QPointF moved, double startZoom, double scale);

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;

Q_SIGNALS:
    void changed(const velto::CalendarBackground &background);

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void step(QPointF moved, double scale);
    // A step that zooms from the current zoom by `scale`, as a wheel notch or a key does.
    void zoomBy(double scale);
    void pinch(const QPinchGesture &gesture);

    CalendarBackground m_background;
    CalendarPhotoLayer *m_layer;
    std::optional<QPointF> m_dragFrom;
    // While two fingers pinch, the first finger's mouse events move nothing.
    bool m_pinching = false;
    double m_startZoom = 1.0;
    double m_pinch = 1.0;
};

} // namespace velto
