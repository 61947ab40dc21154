#pragma once

#include <QAbstractSlider>

namespace velto {

// A horizontal slider in the theme's colours: the track filled in the accent colour up to a round
// thumb. A press or a drag puts the thumb under the pointer; the arrows, Page Up and Down, Home and
// End move it while it has the focus. Whole steps only: a caller maps a finer range onto them.
class ValueSlider : public QAbstractSlider
{
    Q_OBJECT

public:
    explicit ValueSlider(QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    [[nodiscard]] int valueAt(double x) const;
    [[nodiscard]] double thumbX() const;
};

} // namespace velto
