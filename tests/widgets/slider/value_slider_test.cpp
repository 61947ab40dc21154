#include "widget_fixture.h"
#include "widgets/slider/value_slider.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace velto {
namespace {

class ValueSliderTest : public test::WidgetTest
{
protected:
    ValueSlider *slider = nullptr;

    void SetUp() override
    {
        slider = show(new ValueSlider(0.5));
        slider->resize(216, 28);
    }
};

TEST_F(ValueSliderTest, ADragReportsItsStartEveryValueAndItsEnd)
{
    QSignalSpy started(slider, &ValueSlider::dragStarted);
    QSignalSpy moved(slider, &ValueSlider::valueMoved);
    QSignalSpy ended(slider, &ValueSlider::dragEnded);
    // The track runs from 8 to 208: its middle is a half.
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(58, 14));
    EXPECT_EQ(started.count(), 1);
    EXPECT_TRUE(slider->isDragging());
    QTest::mouseMove(slider, QPoint(0, 14));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(0, 14));
    ASSERT_EQ(moved.count(), 2);
    EXPECT_DOUBLE_EQ(moved.at(0).at(0).toDouble(), 0.25);
    EXPECT_DOUBLE_EQ(moved.at(1).at(0).toDouble(), 0.0);
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(slider->isDragging());
}

TEST_F(ValueSliderTest, EachKeyIsADragOfOneStepWithinTheEnds)
{
    QSignalSpy started(slider, &ValueSlider::dragStarted);
    QSignalSpy ended(slider, &ValueSlider::dragEnded);
    QTest::keyClick(slider, Qt::Key_Right);
    EXPECT_DOUBLE_EQ(slider->value(), 0.51);
    QTest::keyClick(slider, Qt::Key_PageDown);
    EXPECT_NEAR(slider->value(), 0.41, 1e-9);
    for (int press = 0; press < 8; ++press)
        QTest::keyClick(slider, Qt::Key_PageUp);
    EXPECT_DOUBLE_EQ(slider->value(), 1.0);
    EXPECT_EQ(started.count(), 10);
    EXPECT_EQ(ended.count(), 10);
}

TEST_F(ValueSliderTest, SettingTheValueReportsNothing)
{
    QSignalSpy moved(slider, &ValueSlider::valueMoved);
    slider->setValue(1.7);
    EXPECT_DOUBLE_EQ(slider->value(), 1.0);
    EXPECT_EQ(moved.count(), 0);
}

} // namespace
} // namespace velto
