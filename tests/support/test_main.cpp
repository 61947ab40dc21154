#include <QCoreApplication>

#include <gtest/gtest.h>

// Core tests need an event loop for queued deliveries and coroutines, but no display.
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
