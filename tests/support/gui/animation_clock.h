#pragma once

#include <QAnimationDriver>

#include <chrono>

namespace velto::test {

// Drives every Qt animation of the process on virtual time while it lives: nothing moves until
// the test advances the clock, in frames of 16 ms.
class AnimationClock final : public QAnimationDriver
{
public:
    AnimationClock();
    ~AnimationClock() override;

    // Lets started animations register, then moves them through `span`.
    void advance(std::chrono::milliseconds span);
    // Time since the animations last started running, as Qt asks of a driver.
    [[nodiscard]] qint64 elapsed() const override { return m_elapsed; }

protected:
    void start() override;

private:
    // Qt's own advance() of one frame is not for tests: they move time by a span.
    using QAnimationDriver::advance;

    qint64 m_elapsed = 0;
};

} // namespace velto::test
