#pragma once

#include <QCursor>

#include <gtest/gtest.h>

namespace velto::test {

// Puts the desktop's pointer off every window before each test. The offscreen desktop starts it
// inside the first window's corner and QTest's mouse moves leave it where they went: a window
// shown under it takes an enter, and what lies under that point shows its hover look or not
// depending on what was laid out when the enter came. Tests hover with their own Pointer.
class PointerAway final : public ::testing::EmptyTestEventListener
{
public:
    void OnTestStart(const ::testing::TestInfo &) override { QCursor::setPos(-1000, -1000); }
};

} // namespace velto::test
