#include "support/settle.h"
#include "theme/theme_scope.h"
#include "widget_fixture.h"
#include "widgets/buttons/filled_button.h"
#include "widgets/buttons/stadium_button.h"
#include "widgets/buttons/text_button.h"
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

// How plainly the control shows the keyboard's focus: the largest colour change, over its box, between
// the control without and with focus from Tab.
[[nodiscard]] int focusContrast(QWidget &window, QWidget *control)
{
    control->clearFocus();
    test::settleEvents();
    const QRect box(control->mapTo(&window, QPoint(0, 0)), control->size());
    const QImage plain = window.grab(box).toImage();
    control->setFocus(Qt::TabFocusReason);
    test::settleEvents();
    const QImage focused = window.grab(box).toImage();
    int contrast = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x)
            contrast = std::max(contrast, test::colorDistance(plain.pixelColor(x, y), focused.pixelColor(x, y)));
    }
    return contrast;
}

TEST_F(FocusRingTest, TheRingStandsOutOnButtonsFilledInAColourNearItsOwn)
{
    // The accent fill and the ring's colour differ by some twenty steps of a channel in the morning look.
    QWidget *const buttons[] = {new FilledButton(Icon::add, u"새 일정"_s, &m_window),
                                new StadiumButton(u"담기"_s, {}, &m_window),
                                new TextButton(u"오늘"_s, &AppColorScheme::primary, &m_window)};
    int left = 8;
    for (QWidget *button : buttons) {
        button->setGeometry(left, 8, 120, 44);
        button->show();
        left += 130;
    }
    for (QWidget *button : buttons) {
        SCOPED_TRACE(button->metaObject()->className());
        EXPECT_GE(focusContrast(m_window, button), 96);
    }
}

} // namespace
} // namespace velto
