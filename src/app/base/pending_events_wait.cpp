#include "pending_events_wait.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>

#include <limits>

namespace velto {

namespace {

const QEvent::Type kRun = static_cast<QEvent::Type>(QEvent::registerEventType());

// Takes the posted event, runs the job once and goes.
class PendingEventsJob final : public QObject
{
public:
    PendingEventsJob(QObject *context, std::function<void()> job) : QObject(context), m_job(std::move(job)) {}

    bool event(QEvent *event) override
    {
        if (event->type() != kRun)
            return QObject::event(event);
        // The job may end what holds this: it goes only if it is still there.
        const QPointer<QObject> alive(this);
        std::exchange(m_job, {})();
        if (alive)
            delete this;
        return true;
    }

private:
    std::function<void()> m_job;
};

} // namespace

QObject *runAfterPendingEvents(QObject *context, std::function<void()> job)
{
    auto *receiver = new PendingEventsJob(context, std::move(job));
    QCoreApplication::postEvent(receiver, new QEvent(kRun), std::numeric_limits<int>::min());
    return receiver;
}

void runWaitingJobsNow()
{
    QCoreApplication::sendPostedEvents(nullptr, kRun);
}

PendingEventsWait::~PendingEventsWait()
{
    delete m_receiver;
}

void PendingEventsWait::await_suspend(std::coroutine_handle<> waiter)
{
    m_receiver = runAfterPendingEvents(nullptr, [waiter] { waiter.resume(); });
}

} // namespace velto
