#pragma once

#include <QWidget>

namespace velto {

// The strip on top of a sheet that the sheet is dragged by: full width, 32 px high, with a small
// rounded bar in its middle. It takes every vertical drag that starts on it and reports it; it
// moves nothing itself.
class SheetHandle : public QWidget
{
    Q_OBJECT

public:
    static constexpr int stripHeight = 32;

    explicit SheetHandle(QWidget *parent = nullptr);

Q_SIGNALS:
    // Positions are global vertical pixels, times the events' own in milliseconds.
    void dragStarted(double y, double timeMs);
    void dragMoved(double y, double timeMs);
    void dragEnded(double y, double timeMs);
    void dragCancelled();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void cancel();

    bool m_dragging = false;
};

} // namespace velto
