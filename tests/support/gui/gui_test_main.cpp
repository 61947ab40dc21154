#include "base/pending_writes.h"

#include <QApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

namespace {

// Ends what the tests left under way, so that a leak check at exit finds only real leaks: routes
// ended as their windows went resume whoever awaits them, the last saves and the stores' closes
// finish, and what was handed to deleteLater goes.
void endWhatIsUnderWay()
{
    const QDeadlineTimer deadline(20'000);
    do {
        for (int turn = 0; turn < 10; ++turn) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        if (velto::writesUnderWay() > 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    } while (velto::writesUnderWay() > 0 && !deadline.hasExpired());
}

} // namespace

// Widget tests need a QApplication: fonts, palettes and widgets exist only under one.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    endWhatIsUnderWay();
    return result;
}
