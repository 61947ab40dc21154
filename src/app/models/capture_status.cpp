#include "capture_status.h"

#include <algorithm>

namespace velto {

int CaptureStatus::remaining() const
{
    // std::clamp is undefined for an upper bound below the lower one.
    if (dailyLimit < 0)
        return 0;
    return std::clamp(dailyLimit - used, 0, dailyLimit);
}

} // namespace velto
