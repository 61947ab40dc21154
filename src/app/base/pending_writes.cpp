#include "pending_writes.h"

#include "shared_result.h"

#include <QCoreApplication>

#include <exception>
#include <utility>

namespace velto {

namespace {

// The application thread's own: writes are launched and end there.
int g_underWay = 0;
SharedResult<bool> g_idle;

void oneEnded()
{
    if (--g_underWay > 0)
        return;
    // The waiters go on after this turn, not inside the frame of the write that just ended; by
    // then another write may have begun.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            if (g_underWay == 0)
                std::exchange(g_idle, {}).resolve(true);
        },
        Qt::QueuedConnection);
}

[[nodiscard]] QCoro::Task<> counted(QCoro::Task<> task)
{
    std::exception_ptr failure;
    try {
        co_await std::move(task);
    } catch (...) {
        failure = std::current_exception();
    }
    oneEnded();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace

void launchWrite(QCoro::Task<> task, QObject *context, MessageSink sink)
{
    ++g_underWay;
    launchTask(counted(std::move(task)), context, std::move(sink));
}

int writesUnderWay()
{
    return g_underWay;
}

QCoro::Task<> writesFinished()
{
    while (g_underWay > 0) {
        const SharedResult<bool> idle = g_idle;
        co_await idle;
    }
}

} // namespace velto
