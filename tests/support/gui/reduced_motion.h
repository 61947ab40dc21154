#pragma once

#include "widgets/motion/reduced_motion.h"

namespace velto::test {

// Animations at their end at once for as long as it lives, so that a test sees a sheet, dialog or
// message where it comes to rest.
class ReducedMotion
{
public:
    ReducedMotion() { setReducedMotion(true); }
    ~ReducedMotion() { setReducedMotion(false); }
    ReducedMotion(const ReducedMotion &) = delete;
    ReducedMotion &operator=(const ReducedMotion &) = delete;
};

} // namespace velto::test
