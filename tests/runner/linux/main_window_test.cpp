/*
 * Builds the main window from the host's kMainWindow values and checks its title, sizes and
 * content on the offscreen platform. The expected numbers are written out here, so a change to
 * those values has to be repeated in these tests.
 */
#include "main_window.h"
#include "window_metrics.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using velto::MainWindow;

TEST(MainWindow, HasTheProgramsTitleFrameAndMinimumAndStartsHidden)
{
    MainWindow window(velto::host::kMainWindow);
    EXPECT_EQ(window.windowTitle(), u"벨토"_s);
    EXPECT_EQ(window.minimumSize(), QSize(360, 600));
    EXPECT_TRUE(window.hasNativeWindow());
    EXPECT_FALSE(window.isVisible());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The offscreen platform draws no frame: the whole window is the client area.
    EXPECT_EQ(window.frameGeometry(), QRect(10, 10, 1280, 720));
}

TEST(MainWindow, KeepsItsClientAreaAtLeastTheMinimum)
{
    MainWindow window(velto::host::kMainWindow);
    window.show();
    // A request below the minimum is raised to it, so 100 x 100 becomes 360 x 600.
    window.resize(100, 100);
    EXPECT_EQ(window.size(), QSize(360, 600));
}

TEST(MainWindow, ItsContentFillsTheClientArea)
{
    MainWindow window(velto::host::kMainWindow);
    // Declared after the window so that it is destroyed first and leaves its parent; the other way
    // round, the window would delete an object on the stack.
    QWidget content;
    window.attachContent(content);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(content.parentWidget(), &window);
    EXPECT_EQ(content.geometry(), window.rect());
}

} // namespace
