#include <QCoreApplication>

#include <gtest/gtest.h>

// Core tests need an event loop for queued deliveries and coroutines, but no display.
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // What the last test handed to deleteLater goes too, so a leak check at exit finds only real leaks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return result;
}
