#pragma once

#include <array>
#include <cstddef>

namespace velto {

// The speed of a drag along one axis when it ends. Mouse events carry no speed, so the last
// positions are kept with their times in a small ring, and the speed is the slope of a straight
// line fitted through those of the last 100 ms. A drag that rested for more than 40 ms before it
// ended, or that has only one position, has no speed.
class DragVelocity
{
public:
    static constexpr double horizonMs = 100;
    static constexpr double restMs = 40;

    void reset() { m_count = 0; }
    // A position at a time in milliseconds, times never going back.
    void add(double timeMs, double position);
    // Pixels per second, positive towards growing positions.
    [[nodiscard]] double perSecond() const;

private:
    struct Sample {
        double time;
        double position;
    };

    static constexpr std::size_t kSize = 20;
    std::array<Sample, kSize> m_samples{};
    std::size_t m_next = 0;
    std::size_t m_count = 0;
};

} // namespace velto
