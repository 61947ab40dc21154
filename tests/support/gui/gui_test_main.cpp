#include "support/gui/app_look_reset.h"
#include "support/gui/pointer_away.h"
#include "support/temporary_data_home.h"
#include "support/under_way.h"

#include <QApplication>

#include <gtest/gtest.h>

// Widget tests need a QApplication: fonts, palettes and widgets exist only under one.
int main(int argc, char **argv)
{
    const velto::test::TemporaryDataHome dataHome;
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new velto::test::PointerAway);
    ::testing::UnitTest::GetInstance()->listeners().Append(new velto::test::AppLookReset);
    const int result = RUN_ALL_TESTS();
    velto::test::endWhatIsUnderWay();
    return result;
}
