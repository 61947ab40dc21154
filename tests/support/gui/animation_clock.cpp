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
        m_elapsed += qMin(kFrame, left);
        // A stopped driver has nothing to move; advancing it would start it again without any
        // animation, and the next animation to start would get the whole time gone by since.
        if (isRunning())
            advanceAnimation();
        settleEvents();
    }
}

} // namespace velto::test
