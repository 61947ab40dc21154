/*
 * Sends mouse and key events to a ValueSlider and checks its value and the signals it has from
 * QAbstractSlider. Each test starts from SetUp(): range 0 to 100, page step 10, value 50, and a
 * width of 216 px on which the pixel positions depend.
 */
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
        slider = show(new ValueSlider);
        slider->setRange(0, 100);
        slider->setPageStep(10);
        slider->setValue(50);
        slider->resize(216, 32);
    }
};

TEST_F(ValueSliderTest, ADragPutsTheThumbUnderThePointerBetweenAPressAndARelease)
{
    QSignalSpy pressed(slider, &QAbstractSlider::sliderPressed);
    QSignalSpy changed(slider, &QAbstractSlider::valueChanged);
    QSignalSpy released(slider, &QAbstractSlider::sliderReleased);
    // The thumb's centre runs from 10 to 206: a quarter of the way is 59.
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(59, 16));
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_TRUE(slider->isSliderDown());
    EXPECT_EQ(slider->value(), 25);
    QTest::mouseMove(slider, QPoint(-40, 16));
    EXPECT_EQ(slider->value(), 0) << "past the end, the end";
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(-40, 16));
    // One change from 50 to 25 and one from 25 to 0; releasing where the pointer already was adds
    // no third.
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(released.count(), 1);
    EXPECT_FALSE(slider->isSliderDown());
}

TEST_F(ValueSliderTest, KeysMoveItByStepsWithinTheEnds)
{
    QTest::keyClick(slider, Qt::Key_Right);
    EXPECT_EQ(slider->value(), 51);
    QTest::keyClick(slider, Qt::Key_PageDown);
    EXPECT_EQ(slider->value(), 41);
    // 41 and eight pages of 10 would make 121, so the value is held at 100.
    for (int press = 0; press < 8; ++press)
        QTest::keyClick(slider, Qt::Key_PageUp);
    EXPECT_EQ(slider->value(), 100);
    QTest::keyClick(slider, Qt::Key_Home);
    EXPECT_EQ(slider->value(), 0);
}

TEST_F(ValueSliderTest, ADisabledSliderTakesNoPress)
{
    slider->setEnabled(false);
    // On an enabled slider a press at 200 would give about 97, so 50 shows it was ignored.
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(200, 16));
    EXPECT_EQ(slider->value(), 50);
}

} // namespace
} // namespace velto
