#include "support/settle.h"
#include "theme/theme_scope.h"
#include "widgets/color_wheel/hue_bar.h"
#include "widgets/desktop/focus_ring.h"
#include "widgets/time/draggable_day_bar.h"
#include "widgets/time/time_wheel.h"

#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// The drawn controls that the arrow keys adjust: each from a different folder, all one way.
struct Adjuster {
    const char *name;
    // Makes the control in `window` and gives the part that takes the focus.
    std::function<QWidget *(QWidget *window)> make;
    QAccessible::Role role;
};

const Adjuster kAdjusters[] = {
    {"time wheel",
     [](QWidget *window) {
         auto *wheel = new TimeWheel(
             u"분"_s, 12, [](int row) { return QString::number(row * 5); }, 0, window);
         wheel->setGeometry(0, 0, 80, TimeWheel::wheelHeight);
         return wheel;
     },
     QAccessible::SpinBox},
    {"day bar",
     [](QWidget *window) {
         auto *bar = new DraggableDayBar({.start = 600, .end = 720}, window);
         bar->setGeometry(0, 0, 360, bar->height());
         return bar->findChild<QWidget *>(u"day-bar-drag"_s);
     },
     QAccessible::Slider},
    {"hue bar",
     [](QWidget *window) {
         auto *bar = new HueBar(window);
         bar->setGeometry(0, 0, 300, HueBar::barHeight);
         return bar;
     },
     QAccessible::Slider},
};

class FocusRingTest : public ::testing::Test
{
protected:
    FocusRingTest()
    {
        setTheme(&m_window, AppTheme::light(VeltoThemeChoice::morning, AppFont::gowunBatang));
        m_window.resize(400, 300);
        m_window.show();
        m_window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&m_window));
    }

    QWidget m_window;
};

TEST_F(FocusRingTest, AClickFocusesAnAdjusterForItsKeysAndOnlyTheKeyboardShowsTheRing)
{
    for (const Adjuster &adjuster : kAdjusters) {
        SCOPED_TRACE(adjuster.name);
        QWidget *control = adjuster.make(&m_window);
        ASSERT_NE(control, nullptr);
        QWidget *placed = control;
        while (placed->parentWidget() != &m_window)
            placed = placed->parentWidget();
        placed->show();
        test::settleEvents();

        EXPECT_EQ(control->focusPolicy(), Qt::StrongFocus);
        // A click from the window system, which is what moves the focus.
        QTest::mouseClick(control, Qt::LeftButton);
        EXPECT_TRUE(control->hasFocus());
        EXPECT_FALSE(showsFocusRing(*control)) << "focus from a click";

        control->clearFocus();
        control->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(showsFocusRing(*control));
        control->clearFocus();
        EXPECT_FALSE(showsFocusRing(*control));

        QAccessibleInterface *announced = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(announced, nullptr);
        EXPECT_EQ(announced->role(), adjuster.role);
        delete placed;
    }
}

} // namespace
} // namespace velto
