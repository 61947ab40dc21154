#include "support/temporary_data_home.h"
#include "support/under_way.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

// Core tests need an event loop for queued deliveries and coroutines, but no display.
int main(int argc, char **argv)
{
    const velto::test::TemporaryDataHome dataHome;
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    velto::test::endWhatIsUnderWay();
    return result;
}
