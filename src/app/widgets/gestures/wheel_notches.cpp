#include "wheel_notches.h"

#include <QWheelEvent>

#include <cstdlib>

namespace velto {

namespace {
// The angle of one notch, in eighths of a degree.
constexpr int kNotch = 120;
} // namespace

int WheelNotches::take(const QWheelEvent &event)
{
    const QPoint delta = event.angleDelta();
    m_rest += std::abs(delta.y()) >= std::abs(delta.x()) ? delta.y() : delta.x();
    const int notches = m_rest / kNotch;
    m_rest -= notches * kNotch;
    // Qt counts a turn away from the user as positive.
    return -notches;
}

} // namespace velto
