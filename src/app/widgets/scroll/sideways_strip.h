#pragma once

#include "widgets/gestures/drag_velocity.h"
#include "widgets/gestures/wheel_notches.h"

#include <QScrollArea>

#include <chrono>

class QVariantAnimation;

namespace velto {

// A row of controls that scrolls sideways when it is wider than its room: a mouse wheel turned
// either way moves it (once it stands at an end, the wheel goes on to a scroll area around it), a
// sideways drag pulls it and lets it glide on with the drag's speed, and Tab brings a control
// into view. A slim overlay bar along its bottom shows where it stands. Vertical drags are left to
// a scroll area around it.
class SidewaysStrip : public QScrollArea
{
    Q_OBJECT

public:
    // How long a fling glides on.
    static constexpr std::chrono::milliseconds glideTime{500};

    explicit SidewaysStrip(QWidget *parent = nullptr);

    // Keeps `left` and `right` pixels of the bar's edge free, where rounded corners bend.
    void setBarEndRoom(int left, int right);
    // Puts in a new row in place of the one shown, standing where the old one stood.
    void replaceRow(QWidget *row);
    [[nodiscard]] bool isGliding() const;

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    void pressed(std::chrono::milliseconds time);
    void follow(double dx, std::chrono::milliseconds time);
    void letGo(double dx, std::chrono::milliseconds time);

    WheelNotches m_notches;
    DragVelocity m_velocity;
    QVariantAnimation *m_glide;
    int m_dragFrom = 0;
};

} // namespace velto
