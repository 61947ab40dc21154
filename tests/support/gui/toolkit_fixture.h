#pragma once

#include "support/gui/screen_fixture.h"

namespace velto::test {

// The program's window over a blank page, m_page, for a test to open sheets, dialogs and pages from
// and drive them with m_pointer.
class ToolkitTest : public ScreenTest
{
protected:
    ToolkitTest() { showPage(); }
};

} // namespace velto::test
