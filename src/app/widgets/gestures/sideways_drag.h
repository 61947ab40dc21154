#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>

#include <chrono>

class QMouseEvent;
class QWidget;

namespace velto {

// Watches a widget and everything inside it, children added later included, for a drag that
// goes sideways. A press is only a candidate: once the pointer has moved past the desktop's drag
// distance, mostly sideways, the drag is taken over — the moves and the release no longer reach
// the widget under the pointer, and a button pressed there is released without a click; a drag
// that starts mostly vertically is left alone for a scroll area around.
class SidewaysDrag : public QObject
{
    Q_OBJECT

public:
    explicit SidewaysDrag(QWidget *area);

    [[nodiscard]] bool isDragging() const { return m_state == State::sideways; }
    // Leaves a child of the area to itself: a control with a drag of its own, such as a scroll
    // bar's thumb.
    void leaveOut(QWidget *child);

Q_SIGNALS:
    // A new press, before it is known to be a drag.
    void pressed(QPointF globalPosition, std::chrono::milliseconds time);
    // The press became a sideways drag.
    void started();
    // How far sideways the pointer is from where it went down.
    void moved(double dx, std::chrono::milliseconds time);
    void released(double dx, std::chrono::milliseconds time);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class State { none, undecided, sideways, vertical };

    void watch(QObject *object);
    // Tells the pressed widget and those around it, up to the area, that the press is taken over.
    void letGoOfPress();
    // A press seen on a child comes by again on its way up to its parents.
    [[nodiscard]] bool isSamePress(const QMouseEvent &press) const;

    State m_state = State::none;
    QPointF m_pressAt;
    std::chrono::milliseconds m_pressTime{0};
    QPointer<QWidget> m_pressed;
};

} // namespace velto
