/*
 * Checks when a turn of the wheel over a control changes that control and when it scrolls the page
 * around it. A table of factories builds each control together with a function that reads a number
 * the wheel could change, so both tests run the same steps over very different widgets. The
 * fixture places a control in a scrolling page under the pointer, and the tests compare the number
 * and the scroll bar before and after the turn. A round deletes the widgets it showed before the
 * next one builds its own.
 */
#include "support/gui/pointer.h"
#include "support/settle.h"
#include "widget_fixture.h"
#include "widgets/buttons/segment.h"
#include "widgets/buttons/segmented_control.h"
#include "widgets/buttons/toggle_switch.h"
#include "widgets/desktop/wheel_manners.h"
#include "widgets/scroll/scroll_pane.h"
#include "widgets/slider/value_slider.h"
#include "widgets/time/draggable_day_bar.h"
#include "widgets/time/time_wheel.h"

#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace velto {
namespace {

// A control and what the wheel would change of it.
struct Adjusted {
    QWidget *control;
    // Where the pointer and the focus go: the control or the part of it that takes them.
    QWidget *target;
    // Read before and after a turn and compared, so a control's own setting and a count of its
    // signals serve equally well.
    std::function<int()> value;
};

struct ControlCase {
    const char *name;
    std::function<Adjusted()> make;
    // The wheel adjusts it while it may take the wheel; others never take it.
    bool adjustedByWheel;
};

// Holds factories and not widgets: the list is built during static initialisation, before a
// QApplication can exist, and a QWidget needs one. It also gives each round a fresh control.
const QList<ControlCase> kControls{
    {"slider",
     [] {
         auto *slider = new ValueSlider;
         slider->setRange(0, 80);
         slider->setValue(35);
         return Adjusted{slider, slider, [slider] { return slider->value(); }};
     },
     true},
    {"time wheel",
     [] {
         auto *wheel = new TimeWheel(
             u"시"_s, 24, [](int row) { return QString::number(row); }, 9);
         return Adjusted{wheel, wheel, [wheel] { return wheel->selectedRow(); }};
     },
     true},
    {"day bar",
     [] {
         auto *bar = new DraggableDayBar({.start = 600, .end = 660});
         // The count is shared between the connected lambda and the returned reader, because a
         // local variable would be gone once this factory returns.
         const auto taken = std::make_shared<int>(0);
         QObject::connect(bar, &DraggableDayBar::targetTaken, bar, [taken] { ++*taken; });
         return Adjusted{bar, bar->findChild<QWidget *>(u"day-bar-drag"_s), [taken] { return *taken; }};
     },
     true},
    {"switch",
     [] {
         auto *toggle = new ToggleSwitch(false, u"사진 흐리게"_s);
         const auto asked = std::make_shared<int>(0);
         QObject::connect(toggle, &ToggleSwitch::switched, toggle, [asked] { ++*asked; });
         return Adjusted{toggle, toggle, [asked] { return *asked; }};
     },
     false},
    {"segmented control",
     [] {
         auto *segments = new SegmentedControl(
             {}, {{u"same"_s, Icon::check, u"달력과 같게"_s}, {u"own"_s, Icon::check, u"다른 사진"_s}}, 0);
         const auto picks = std::make_shared<int>(0);
         QObject::connect(segments, &SegmentedControl::picked, segments, [picks] { ++*picks; });
         return Adjusted{segments, segments->segment(1), [picks] { return *picks; }};
     },
     false},
};

class WheelManners : public test::WidgetTest
{
protected:
    // The control in the middle of a page taller than its pane, scrolled so that it stands under
    // the pointer.
    Adjusted inScrollingPage(const ControlCase &kind)
    {
        const Adjusted adjusted = kind.make();
        m_pane = new ScrollPane(ScrollPane::Height::room);
        m_pane->column()->addSpacing(600);
        m_pane->column()->addWidget(adjusted.control);
        m_pane->column()->addSpacing(600);
        m_pane->setFixedSize(400, 300);
        show(m_pane);
        activate();
        // Not the control the window may have handed its focus to on opening.
        adjusted.target->clearFocus();
        // Leaves the control's top 100 pixels below the top of the 300 pixel high pane. A control
        // at y 600 gives a scroll value of 500, and the spacing of 600 on either side leaves the
        // page room to move both ways.
        scrollBar()->setValue(adjusted.control->y() - 100);
        test::settleEvents();
        return adjusted;
    }

    // Focus counts only in the active window.
    void activate()
    {
        m_window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    }

    [[nodiscard]] QScrollBar *scrollBar() const { return m_pane->verticalScrollBar(); }

    test::Pointer m_pointer;
    ScrollPane *m_pane = nullptr;
};

TEST_F(WheelManners, InAScrollingPageTheWheelScrollsPastAnUnfocusedControl)
{
    for (const ControlCase &kind : kControls) {
        SCOPED_TRACE(kind.name);
        const Adjusted adjusted = inScrollingPage(kind);
        const int before = adjusted.value();
        const int scrolled = scrollBar()->value();
        m_pointer.turnWheel(adjusted.target, -2);
        // Lets 500 ms of the fixture's clock pass, so that a movement started by the turn shows in
        // the readings below.
        m_clock.advance(500ms);
        EXPECT_EQ(adjusted.value(), before) << "the setting under the pointer stays";
        EXPECT_GT(scrollBar()->value(), scrolled) << "the page scrolls on";
        EXPECT_FALSE(takesWheel(*adjusted.target));
        delete m_pane;
    }
}

TEST_F(WheelManners, AFocusedControlTakesTheWheelAndSoDoesOneOutsideAScrollingPage)
{
    for (const ControlCase &kind : kControls) {
        // Kinds that never take the wheel have nothing to show here; the test above covers them.
        if (!kind.adjustedByWheel)
            continue;
        SCOPED_TRACE(kind.name);
        const Adjusted focused = inScrollingPage(kind);
        // Focus is set directly, as a real click could change the value by itself and blur the
        // comparison.
        focused.target->setFocus(Qt::MouseFocusReason);
        const int before = focused.value();
        const int scrolled = scrollBar()->value();
        m_pointer.turnWheel(focused.target, -2);
        m_clock.advance(500ms);
        EXPECT_NE(focused.value(), before) << "a click or Tab made the control the wheel's";
        EXPECT_EQ(scrollBar()->value(), scrolled);
        // The control goes with its pane, so focused.value() must not be called after this: for
        // some kinds it reads through a pointer to the control.
        delete m_pane;

        const Adjusted alone = kind.make();
        show(alone.control);
        activate();
        // Without focus, a change can only come from there being no scrolling page around the
        // control, not from the rule tested above.
        alone.target->clearFocus();
        const int aloneBefore = alone.value();
        m_pointer.turnWheel(alone.target, -2);
        m_clock.advance(500ms);
        EXPECT_NE(alone.value(), aloneBefore) << "nothing around it scrolls";
        delete alone.control;
    }
}

} // namespace
} // namespace velto
