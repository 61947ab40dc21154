#pragma once

class QWidget;

namespace velto {

// Where the list inside `view` stands, 0 without one: a view built anew on hovering a card must
// not move it.
[[nodiscard]] int captureScrollOf(const QWidget *view);
// Puts the list inside the freshly built `view` back at `value`.
void keepCaptureScroll(QWidget *view, int value);

} // namespace velto
