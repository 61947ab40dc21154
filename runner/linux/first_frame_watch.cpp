/*
 * Shows the window once, on the first frame or at the time limit, whichever comes first. Both
 * paths end in frameDrawn(), and the time limit reports the stall before it goes there.
 */
#include "first_frame_watch.h"

#include <QTimer>

#include <cstdio>

namespace velto {

FirstFrameWatch::FirstFrameWatch(QWidget &window, std::chrono::milliseconds limit, const Schedule &schedule,
                                 Report report)
    : m_window(&window), m_report(std::move(report))
{
    // The scheduled action can outlast this object, so it holds a weak pointer to m_alive and does
    // nothing once that has gone.
    schedule(limit, [this, alive = std::weak_ptr<bool>(m_alive), limit] {
        if (alive.lock())
            limitReached(limit);
    });
}

void FirstFrameWatch::frameDrawn()
{
    // The window is guarded as well, since it may be destroyed before the frame arrives.
    if (std::exchange(m_shown, true) || m_window == nullptr)
        return;
    m_window->show();
}

void FirstFrameWatch::limitReached(std::chrono::milliseconds limit)
{
    if (m_shown)
        return;
    m_report(QStringLiteral("velto: the application drew no first frame within %1 ms; its start has stalled, "
                            "showing the window as it is")
                 .arg(limit.count()));
    // Sets m_shown too, so a frame that comes after the limit does not show the window again.
    frameDrawn();
}

FirstFrameWatch::Schedule FirstFrameWatch::eventLoopSchedule(QObject &context)
{
    return [context = QPointer<QObject>(&context)](std::chrono::milliseconds delay, std::function<void()> action) {
        // Checked when scheduling; afterwards Qt itself drops the timer if the context is
        // destroyed.
        if (context != nullptr)
            QTimer::singleShot(delay, context, std::move(action));
    };
}

FirstFrameWatch::Report FirstFrameWatch::standardError()
{
    return [](const QString &message) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        std::fflush(stderr);
    };
}

} // namespace velto
