/*
 * Adds up vertical movements into a bounded offset and judges it on release.
 */
#include "sheet_drag.h"

#include <algorithm>

namespace velto {

void SheetDrag::move(double dy)
{
    m_offset = std::clamp(m_offset + dy, 0.0, maxOffset);
}

SheetDrag::Release SheetDrag::release(double speed)
{
    // Either one is enough: a flick of 30 px at 800 px/s closes too.
    if (m_offset > closeDistance || speed > closeSpeed) {
        m_dragging = false;
        return Release::close;
    }
    reset();
    return Release::springBack;
}

void SheetDrag::reset()
{
    m_dragging = false;
    m_offset = 0;
}

} // namespace velto
