#include "pending_events_wait.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>

#include <limits>

namespace velto {

namespace {

const QEvent::Type kRun = static_cast<QEvent::Type>(QEvent::registerEventType());

// Application thread only: the jobs posted and not yet gone, and those run so far.
int waitingJobs = 0;
int jobsRun = 0;

// Takes the posted event, runs the job once and goes.
class PendingEventsJob final : public QObject
{
public:
    PendingEventsJob(QObject *context, std::function<void()> job) : QObject(context), m_job(std::move(job))
    {
        ++waitingJobs;
    }
    ~PendingEventsJob() override { --waitingJobs; }
    PendingEventsJob(const PendingEventsJob &) = delete;
    PendingEventsJob &operator=(const PendingEventsJob &) = delete;

    bool event(QEvent *event) override
    {
        if (event->type() != kRun)
            return QObject::event(event);
        // The job may end what holds this: it goes only if it is still there.
        const QPointer<QObject> alive(this);
        ++jobsRun;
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

void runAfterRepaint(QObject *context, std::function<void()> job)
{
    runAfterPendingEvents(
        context, [context, job = std::move(job)]() mutable { runAfterPendingEvents(context, std::move(job)); });
}

void runWaitingJobsNow()
{
    // Qt sends only the events posted before the call: a job that posts one waits for the next.
    for (int ran = -1; waitingJobs > 0 && ran != jobsRun;) {
        ran = jobsRun;
        QCoreApplication::sendPostedEvents(nullptr, kRun);
    }
}

PendingEventsWait::~PendingEventsWait()
{
    delete m_receiver;
}

void PendingEventsWait::await_suspend(std::coroutine_handle<> waiter)
{
    post(waiter, m_rounds);
}

void PendingEventsWait::post(std::coroutine_handle<> waiter, int rounds)
{
    // The receiver running the job goes by itself once it returns; the next one is the wait's.
    m_receiver = runAfterPendingEvents(nullptr, [this, waiter, rounds] {
        if (rounds > 1)
            post(waiter, rounds - 1);
        else
            waiter.resume();
    });
}

} // namespace velto
