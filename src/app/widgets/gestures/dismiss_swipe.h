#pragma once

#include "widgets/gestures/drag_velocity.h"
#include "widgets/motion/animated.h"

#include <QWidget>

#include <chrono>

namespace velto {

class SidewaysDrag;

// A block that a drag to the left (or the Delete key while it holds the focus) slides aside over
// what lies behind it, a strip saying what letting go will do. Letting go past `threshold` of the
// width, or flinging left faster than `flingSpeed`, slides it out and asks with `swiped`; anything
// less slides it back. It stays out until its owner calls `comeBack`, which is also the answer to a
// swipe the owner refused.
class DismissSwipe : public QWidget
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds glide{200};
    static constexpr double flingSpeed = 700;
    static constexpr double threshold = 0.4;

    DismissSwipe(QWidget *behind, QWidget *block, QWidget *parent = nullptr);

    [[nodiscard]] QWidget *block() const { return m_block; }
    // 0 in place, -width slid out.
    [[nodiscard]] double offset() const { return m_offset.target(); }
    [[nodiscard]] bool isOut() const { return m_out; }

    void comeBack();

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

Q_SIGNALS:
    void swiped();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void slideOut();
    void letGo(double velocity);
    void place();

    QWidget *m_behind;
    QWidget *m_block;
    SidewaysDrag *m_drag;
    Animated<double> m_offset;
    DragVelocity m_velocity;
    bool m_out = false;
};

} // namespace velto
