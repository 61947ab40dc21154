#pragma once

#include "widgets/gestures/drag_velocity.h"
#include "widgets/motion/animated.h"

#include <QPointer>
#include <QWidget>

#include <chrono>

namespace velto {

class SidewaysDrag;

// A block that a drag to the right shifts aside to reveal a strip of controls on its left, the
// strip sliding in as wide as the shift. Letting go past half the strip's width, or flinging right
// faster than `flingSpeed`, opens it wholly; anything less closes it. While open, a tap on the
// block or anywhere outside it closes it again, and so does the focus leaving it.
//
// The keyboard: the swipe is a Tab stop while swipeable, or while its owner gives it keys of its
// own (`setKeyboardStop`); Right opens it and puts the focus on the strip's first control, the
// arrows and Tab move among the strip's controls, and Escape (or Left from the first control, or on
// the swipe itself) closes it and gives the focus back to the swipe.
class RevealSwipe : public QWidget
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds glide{180};
    static constexpr double flingSpeed = 600;

    RevealSwipe(QWidget *strip, int revealWidth, QWidget *parent = nullptr);

    // Puts `block` in place of the one shown, which is deleted; the offset stays.
    void setBlock(QWidget *block);
    [[nodiscard]] QWidget *block() const { return m_block; }
    [[nodiscard]] QWidget *strip() const { return m_strip; }

    // Not swipeable: closed at once, only the block, no gestures and no Tab stop of its own.
    void setSwipeable(bool swipeable);
    [[nodiscard]] bool isSwipeable() const { return m_drag != nullptr; }
    // Whether it is a Tab stop, with its ring, even while not swipeable.
    void setKeyboardStop(bool stop);

    // Where the block is heading: 0 closed, the reveal width open.
    [[nodiscard]] double offset() const { return m_offset.target(); }
    // Where the block is drawn now, on its way there.
    [[nodiscard]] double shownOffset() const { return m_offset.value(); }
    [[nodiscard]] bool isOpen() const { return offset() > 0; }
    [[nodiscard]] bool isDragging() const { return m_dragging; }

    void open();
    void close();

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void glideTo(double offset);
    void dragBy(double delta);
    void letGo(double velocity);
    void place();
    void followOpenness();
    void chooseFocusPolicy();
    void takeFocusFromStrip();
    void focusFromStrip(QWidget *from, int step);
    [[nodiscard]] QList<QWidget *> stripControls() const;
    [[nodiscard]] bool holds(const QWidget *widget) const;

    QWidget *m_strip;
    QWidget *m_shield;
    QWidget *m_block = nullptr;
    SidewaysDrag *m_drag = nullptr;
    int m_reveal;
    Animated<double> m_offset;
    DragVelocity m_velocity;
    double m_draggedTo = 0;
    bool m_dragging = false;
    bool m_keyboardStop = false;
    // While open: presses anywhere in the application and where the focus goes.
    bool m_watchingOutside = false;
    QMetaObject::Connection m_focusWatch;
};

} // namespace velto
