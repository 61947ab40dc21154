#include "minute_steps.h"

#include <cmath>

namespace velto {

int snapToFiveMinutes(int minute)
{
    // std::round takes halves away from zero.
    return static_cast<int>(std::round(minute / static_cast<double>(kMinuteStep))) * kMinuteStep;
}

int floorMod(int value, int divisor)
{
    const int rest = value % divisor;
    return rest < 0 ? rest + divisor : rest;
}

} // namespace velto
