/*
 * Times the window's repaints by timing its UpdateRequest events, in which Qt paints the widgets
 * made dirty; other events pass through untimed.
 */
#include "timed_window.h"

#include <QEvent>
#include <QEventLoop>
#include <QTimer>

namespace velto::bench {

Samples TimedWindow::takePaints()
{
    // Leaves m_paints empty for the next phase.
    return std::exchange(m_paints, {});
}

bool TimedWindow::event(QEvent *event)
{
    if (event->type() != QEvent::UpdateRequest)
        return QWidget::event(event);
    const BenchClock::time_point start = BenchClock::now();
    const bool handled = QWidget::event(event);
    m_paints.add(BenchClock::now() - start);
    return handled;
}

void runFor(std::chrono::milliseconds span)
{
    QEventLoop loop;
    QTimer::singleShot(span, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace velto::bench
