/*
 * Checks how the main window's position, size and smallest client area grow with the screen's DPI,
 * and pins the unscaled values they start from.
 */
#include "window_metrics.h"

#include <gtest/gtest.h>

namespace {

using namespace velto::host;

struct DpiCase {
    unsigned dpi;
    Point origin;
    Size size;
    Size minimumClient;
};

class MainWindowAtDpi : public testing::TestWithParam<DpiCase>
{
};

// 96 DPI is scale 1. At 168 the scale is 1.75, so an origin of 10 becomes 17.5 and is cut to 17,
// while 1280 gives exactly 2240.
TEST_P(MainWindowAtDpi, ScalesEveryProductTruncated)
{
    const double scale = scaleForDpi(GetParam().dpi);
    EXPECT_EQ(scaled(kMainWindow.origin, scale), GetParam().origin);
    EXPECT_EQ(scaled(kMainWindow.size, scale), GetParam().size);
    EXPECT_EQ(scaled(kMinimumClientSize, scale), GetParam().minimumClient);
}

INSTANTIATE_TEST_SUITE_P(Table, MainWindowAtDpi,
                         testing::Values(DpiCase{96, {10, 10}, {1280, 720}, {360, 600}},
                                         DpiCase{120, {12, 12}, {1600, 900}, {450, 750}},
                                         DpiCase{144, {15, 15}, {1920, 1080}, {540, 900}},
                                         DpiCase{168, {17, 17}, {2240, 1260}, {630, 1050}}),
                         [](const testing::TestParamInfo<DpiCase> &testCase) {
                             return std::to_string(testCase.param.dpi);
                         });

TEST(WindowMetrics, TruncatesTowardZero)
{
    // The product is -17.5; rounding down would give -18.
    EXPECT_EQ(scaled(-10, 1.75), -17);
    EXPECT_EQ(scaled(3, 0.5), 1);
}

// The values are written out here, because the table above would not show which constant had
// changed.
TEST(WindowMetrics, MainWindowIsTheProgramsOwn)
{
    EXPECT_EQ(kMainWindow.title, u"벨토");
    EXPECT_EQ(kMainWindow.origin, (Point{10, 10}));
    EXPECT_EQ(kMainWindow.size, (Size{1280, 720}));
}

} // namespace
