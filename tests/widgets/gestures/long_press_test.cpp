#include "support/gui/pointer.h"
#include "widget_fixture.h"
#include "widgets/gestures/long_press.h"
#include "widgets/gestures/sideways_drag.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace velto {
namespace {

using LongPressTest = test::WidgetTest;

// A row that both a long press and a sideways swipe watch, as a list row with a menu and a swipe.
TEST_F(LongPressTest, APressThatASidewaysDragTookOverIsNoLongPress)
{
    auto *row = show(new QWidget);
    row->resize(300, 60);
    auto *press = new LongPress(row);
    auto *drag = new SidewaysDrag(row);
    QSignalSpy held(press, &LongPress::pressed);
    QSignalSpy swiped(drag, &SidewaysDrag::released);
    test::Pointer pointer;

    pointer.drag(row, {250, 30}, {100, 30}, 100ms);
    ASSERT_EQ(swiped.size(), 1);
    QTest::qWait(QGuiApplication::styleHints()->mousePressAndHoldInterval() + 100);
    EXPECT_TRUE(held.isEmpty());

    pointer.longPress(row, 10ms, [](std::chrono::milliseconds) {
        QTest::qWait(QGuiApplication::styleHints()->mousePressAndHoldInterval() + 100);
    });
    EXPECT_EQ(held.size(), 1) << "a press held still still is one";
}

} // namespace
} // namespace velto
