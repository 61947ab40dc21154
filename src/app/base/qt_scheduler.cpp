#include "base/qt_scheduler.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

namespace velto {

namespace {

Timer startTimer(std::chrono::milliseconds interval, bool singleShot, std::function<void()> job)
{
    auto *timer = new QTimer;
    timer->setSingleShot(singleShot);
    // Qt rounds coarse timers of 20 s or more to whole seconds; a token renewal is timed against
    // the server's own deadline.
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, singleShot, job = std::move(job)] {
        // The job may cancel its own timer; deleteLater keeps the running slot's timer alive.
        if (singleShot)
            timer->deleteLater();
        job();
    });
    timer->start(interval);
    return Timer([guard = QPointer<QTimer>(timer)] {
        if (guard) {
            guard->stop();
            guard->deleteLater();
        }
    });
}

} // namespace

Timer QtScheduler::once(std::chrono::milliseconds delay, std::function<void()> job)
{
    return startTimer(delay, true, std::move(job));
}

Timer QtScheduler::every(std::chrono::milliseconds interval, std::function<void()> job)
{
    return startTimer(interval, false, std::move(job));
}

void QtScheduler::post(std::function<void()> job)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(job), Qt::QueuedConnection);
}

} // namespace velto
