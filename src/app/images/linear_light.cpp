#include "linear_light.h"

#include <array>
#include <cmath>

namespace velto {

namespace {

// Fine enough that neighbouring steps in the darks still differ by less than one 8-bit level.
constexpr int kSteps = 65535;

[[nodiscard]] quint8 encoded(double linear)
{
    const double srgb = linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
    return quint8(std::lround(srgb * 255));
}

[[nodiscard]] const std::array<quint8, kSteps + 1> &table()
{
    static const auto steps = [] {
        std::array<quint8, kSteps + 1> values{};
        for (int step = 0; step <= kSteps; ++step)
            values[step] = encoded(double(step) / kSteps);
        return values;
    }();
    return steps;
}

} // namespace

quint8 srgbFromLinear(float linear)
{
    if (!(linear > 0))
        return 0;
    if (linear >= 1)
        return 255;
    return table()[std::lround(linear * kSteps)];
}

} // namespace velto
