#pragma once

#include <chrono>

class QWidget;

namespace velto {

// Lays a picture of the widget as it looks now over it and fades the picture out, so that what
// the caller changes next appears to blend in. Clicks go through to the widget meanwhile. A hidden
// widget changes at once.
void crossFade(QWidget *widget, std::chrono::milliseconds duration);

} // namespace velto
