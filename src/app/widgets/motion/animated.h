#pragma once

#include "lerp.h"
#include "transition.h"

namespace velto {

// A value a control shows that glides to each new target instead of jumping: value() is what to
// draw now. T needs == and a lerp(from, to, t).
template <typename T>
class Animated
{
public:
    Animated(T value, std::chrono::milliseconds duration, QEasingCurve::Type curve, QWidget *widget)
        : m_from(value), m_to(value), m_transition(new Transition(duration, curve, widget))
    {
    }

    // Glides from what is shown now; false when the target was already this value.
    bool setTarget(const T &target)
    {
        if (target == m_to)
            return false;
        m_from = value();
        m_to = target;
        m_transition->start();
        return true;
    }

    // Shows the value at once, ending any glide; false when nothing changed.
    bool jumpTo(const T &target)
    {
        const bool changed = target != m_to || m_transition->isRunning();
        m_transition->finish();
        m_from = target;
        m_to = target;
        return changed;
    }

    // Glides from `from` to `to` whatever is shown now.
    void run(const T &from, const T &to)
    {
        m_from = from;
        m_to = to;
        m_transition->start();
    }

    [[nodiscard]] T value() const { return lerp(m_from, m_to, m_transition->progress()); }
    [[nodiscard]] const T &target() const { return m_to; }
    [[nodiscard]] Transition &transition() const { return *m_transition; }

private:
    T m_from;
    T m_to;
    Transition *m_transition; // owned by the widget
};

} // namespace velto
