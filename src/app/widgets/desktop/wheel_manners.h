#pragma once

class QWidget;

namespace velto {

// Scrolling never changes a setting. A control the wheel adjusts (a slider, a time wheel, the day
// bar) that stands in a scroll area with room to scroll takes the wheel only while it has the
// keyboard focus, which a click or Tab gives it; otherwise the wheel goes on to the area around it,
// so that a page scrolled under a still pointer scrolls past the control. Outside such an area the
// control takes the wheel as ever. Switches and segmented controls never take the wheel.
//
// Marks `control` as one the wheel adjusts; the rule is kept for every control of the program by
// one watcher on the application, made by the first call.
void adjustedByWheel(QWidget *control);

// Whether the wheel goes to the marked control now rather than on to the area around it.
[[nodiscard]] bool takesWheel(const QWidget &control);

} // namespace velto
