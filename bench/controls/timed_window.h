#pragma once

#include "samples.h"

#include <QWidget>

namespace velto::bench {

// A frame at 60 frames a second.
inline constexpr std::chrono::milliseconds kFrame{16};

// A top-level window that times each of its repaints: what Qt does when the window asks for a
// new frame, from the first widget's paint to the last.
class TimedWindow : public QWidget
{
public:
    using QWidget::QWidget;

    // The repaint times since the last call.
    [[nodiscard]] Samples takePaints();

protected:
    bool event(QEvent *event) override;

private:
    Samples m_paints;
};

// Runs the event loop for `span`, as the program would while an animation plays.
void runFor(std::chrono::milliseconds span);

} // namespace velto::bench
