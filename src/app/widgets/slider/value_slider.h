#pragma once

#include <QWidget>

namespace velto {

// A horizontal slider over 0..1: a track filled in the accent up to a round thumb. A drag reports
// its start, every value on the way and its end; the arrow keys move it a hundredth a press (Page
// Up and Down a tenth), each press a drag of one step. The owner sets the value it shows.
class ValueSlider : public QWidget
{
    Q_OBJECT

public:
    explicit ValueSlider(double value = 0, QWidget *parent = nullptr);

    [[nodiscard]] double value() const { return m_value; }
    // Clamped to 0..1; reports nothing.
    void setValue(double value);
    [[nodiscard]] bool isDragging() const { return m_dragging; }

    [[nodiscard]] QSize sizeHint() const override;

Q_SIGNALS:
    void dragStarted();
    void valueMoved(double value);
    void dragEnded();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    [[nodiscard]] double valueAt(double x) const;
    [[nodiscard]] double trackLeft() const;
    [[nodiscard]] double trackWidth() const;
    void moveTo(double value);

    double m_value;
    bool m_dragging = false;
};

} // namespace velto
