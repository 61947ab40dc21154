#pragma once

#include "day_bar_logic.h"
#include "widgets/gestures/wheel_notches.h"

#include <QWidget>

#include <optional>

namespace velto {

class DayBar;

// The day bar made editable: pressing near the start knob drags the start, near the end knob the
// end, inside the band the whole range; a tap sets the nearer end to the tapped time; the mouse
// wheel and the arrow keys move by 5 minutes. Each change is reported snapped to 5 minutes and
// kept in bounds; the bar keeps no times of its own and waits for the owner's setRange(). While a
// drag is under way the knobs follow the pointer at once; otherwise changes glide.
class DraggableDayBar : public QWidget
{
    Q_OBJECT

public:
    explicit DraggableDayBar(const DayBarRange &range, QWidget *parent = nullptr);

    void setRange(const DayBarRange &range);
    [[nodiscard]] const DayBarRange &range() const { return m_range; }
    [[nodiscard]] DayBar *bar() const { return m_bar; }
    // The target of the drag under way.
    [[nodiscard]] std::optional<DragBarTarget> picked() const { return m_picked; }

Q_SIGNALS:
    // Once per press, tap, notch or key, before any minute is reported.
    void targetTaken(velto::DragBarTarget target);
    void startChanged(int start);
    void endChanged(int end);
    // A new start for the whole range; the owner keeps its length.
    void moved(int start);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void takeHold(double x);
    void dragTo(double x);
    void letGo();
    void report(DragBarTarget target, int minute);
    void step(DragBarTarget target, int steps);
    [[nodiscard]] bool pointerEvent(QEvent *event);
    [[nodiscard]] bool keyEvent(QEvent *event);

    DayBarRange m_range;
    DayBar *m_bar;
    QWidget *m_area;
    std::optional<DragBarTarget> m_picked;
    double m_grabOffset = 0;
    double m_downX = 0;
    std::optional<QPointF> m_press;
    bool m_dragging = false;
    WheelNotches m_notches;
};

} // namespace velto
