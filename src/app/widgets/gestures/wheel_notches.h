#pragma once

class QWheelEvent;

namespace velto {

// Counts whole notches of a mouse wheel or a trackpad, keeping the part of a notch a trackpad's
// small steps leave over for the next event.
class WheelNotches
{
public:
    // The whole notches the event completes, towards the user positive: the way a picker's next
    // row or a later time lies. The stronger of the two axes counts.
    [[nodiscard]] int take(const QWheelEvent &event);

private:
    int m_rest = 0;
};

} // namespace velto
