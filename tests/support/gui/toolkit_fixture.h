#pragma once

#include "support/gui/pointer.h"
#include "support/gui/reduced_motion.h"
#include "support/settle.h"
#include "widgets/frame/navigator.h"
#include "widgets/frame/page.h"

#include <gtest/gtest.h>

namespace velto::test {

// A window that is a navigator over an empty page, shown at 1280 × 720 with motion reduced: a place
// for a test to open sheets, dialogs and pages from `m_page` and drive them with `m_pointer`.
class ToolkitTest : public ::testing::Test
{
protected:
    ToolkitTest()
    {
        m_window.resize(1280, 720);
        m_window.show();
        settleEvents();
    }

    ReducedMotion m_reducedMotion;
    Pointer m_pointer;
    Page *m_page = new Page;
    Navigator m_window{m_page};
};

} // namespace velto::test
