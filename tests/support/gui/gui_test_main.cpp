#include <QApplication>

#include <gtest/gtest.h>

// Widget tests need a QApplication: fonts, palettes and widgets exist only under one.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // What the last test handed to deleteLater goes too, so a leak check at exit finds only real leaks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return result;
}
