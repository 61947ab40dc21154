/*
 * Steps Qt's animations by hand, settling events before the first step and after each one, so that
 * time moves only through advance().
 */
#include "animation_clock.h"

#include "support/settle.h"

namespace velto::test {

namespace {
constexpr qint64 kFrame = 16;
} // namespace

AnimationClock::AnimationClock()
{
    install();
}

AnimationClock::~AnimationClock()
{
    uninstall();
}

void AnimationClock::start()
{
    m_elapsed = 0;
    QAnimationDriver::start();
}

void AnimationClock::advance(std::chrono::milliseconds span)
{
    settleEvents();
    for (qint64 left = span.count(); left > 0; left -= kFrame) {
        // The last step is cut short: 40 ms runs as 16, 16 and 8.
        m_elapsed += qMin(kFrame, left);
        advanceAnimation();
        settleEvents();
    }
}

} // namespace velto::test
