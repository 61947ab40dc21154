/*
 * Turns the event loop in rounds of ten until no write is under way or 20 seconds have passed.
 */
#include "under_way.h"

#include "base/pending_writes.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace velto::test {

void endWhatIsUnderWay()
{
    const QDeadlineTimer deadline(20'000);
    do {
        for (int turn = 0; turn < 10; ++turn) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            // Outside a running event loop, processEvents does not delete what was handed to
            // deleteLater.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        if (writesUnderWay() > 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    } while (writesUnderWay() > 0 && !deadline.hasExpired());
}

} // namespace velto::test
