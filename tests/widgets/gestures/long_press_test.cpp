#include "support/gui/pointer.h"
#include "widget_fixture.h"
#include "widgets/gestures/long_press.h"
#include "widgets/gestures/sideways_drag.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace velto {
namespace {

using LongPressTest = test::WidgetTest;

// Waits out the desktop's press-and-hold time, so the hold is reported.
void holdLongEnough(std::chrono::milliseconds)
{
    QTest::qWait(QGuiApplication::styleHints()->mousePressAndHoldInterval() + 100);
}

// A button with a long press, as a row that opens on a click and shows its menu on a hold.
TEST_F(LongPressTest, TheReleaseThatEndsAHoldIsNoClick)
{
    auto *button = show(new QPushButton(QStringLiteral("row")));
    button->resize(200, 48);
    auto *press = new LongPress(button);
    QSignalSpy held(press, &LongPress::pressed);
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    test::Pointer pointer;

    pointer.longPress(button, 10ms, holdLongEnough);
    EXPECT_EQ(held.size(), 1);
    EXPECT_TRUE(clicked.isEmpty()) << "the hold ran alone";
    EXPECT_FALSE(button->isDown()) << "nor does the button stay pressed";

    // Wandering over the button after the hold presses it no more.
    pointer.press(button, {100, 24});
    holdLongEnough({});
    pointer.moveTo({104, 24}, 10ms);
    EXPECT_FALSE(button->isDown());
    pointer.release(10ms);
    EXPECT_EQ(held.size(), 2);
    EXPECT_TRUE(clicked.isEmpty());

    pointer.tap(button);
    EXPECT_EQ(clicked.size(), 1) << "the next short press is a click again";
    EXPECT_EQ(held.size(), 2);
}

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

    pointer.longPress(row, 10ms, holdLongEnough);
    EXPECT_EQ(held.size(), 1) << "a press held still still is one";
}

} // namespace
} // namespace velto
