#include "serial_worker.h"

#include <QMetaObject>

namespace velto {

SerialWorker::SerialWorker(QObject *parent) : QObject(parent), m_context(std::make_unique<QObject>())
{
    m_context->moveToThread(&m_thread);
    m_thread.start();
}

SerialWorker::~SerialWorker()
{
    // Queued behind every earlier job, so the thread ends only after all of them ran.
    post([this] { m_thread.quit(); });
    m_thread.wait();
    m_context.reset();
}

void SerialWorker::post(std::function<void()> job)
{
    // Events posted to one object are delivered in the order they were posted.
    QMetaObject::invokeMethod(m_context.get(), std::move(job), Qt::QueuedConnection);
}

} // namespace velto
