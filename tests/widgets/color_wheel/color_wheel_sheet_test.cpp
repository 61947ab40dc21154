/*
 * Opens the colour wheel sheet on a page and works it by pointer and keyboard. Dragging in the
 * square sets saturation and value, dragging on the bar sets the hue, and the hex line shows the
 * resulting colour. The sheet's result is awaited: confirming ends it with a colour, dismissing
 * ends it without one. Hue, saturation and value are checked apart from the hex text, because
 * different values can give the same text.
 */
#include "support/gui/awaited.h"
#include "support/gui/pointer.h"
#include "support/gui/toolkit_fixture.h"
#include "support/settle.h"
#include "widgets/color_wheel/color_wheel_sheet.h"
#include "widgets/color_wheel/hue_bar.h"
#include "widgets/color_wheel/saturation_value_box.h"
#include "widgets/frame/navigator.h"
#include "widgets/frame/page.h"
#include "widgets/sheets/handle_drag_sheet.h"
#include "widgets/sheets/sheet_handle.h"
#include "widgets/text_view.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

class ColorWheelSheetTest : public test::ToolkitTest
{
protected:
    // Shows the sheet, lets it settle and then looks up its parts, so they are laid out when a
    // test reads their sizes. The pointers belong to the sheet opened last and must not be used
    // after it has closed.
    [[nodiscard]] test::Awaited<QColor> open(std::optional<QColor> initial = std::nullopt)
    {
        test::Awaited<QColor> picked(showColorWheelSheet(m_page, initial));
        test::settleEvents();
        m_wheel = m_window->findChild<ColorWheelSheet *>();
        m_box = test::findByKey<SaturationValueBox>(m_window.get(), u"wheel-sv"_s);
        m_bar = test::findByKey<HueBar>(m_window.get(), u"wheel-hue"_s);
        return picked;
    }

    [[nodiscard]] QString hexText() const { return test::findByKey<TextView>(m_window.get(), u"wheel-hex"_s)->text(); }

    // Both points are in the area's own coordinates and may lie outside it, which is how the tests
    // reach past an edge.
    void dragOn(QWidget *area, QPoint from, QPoint to)
    {
        m_pointer.drag(area, from, to, 200ms, 4);
        test::settleEvents();
    }

    ColorWheelSheet *m_wheel = nullptr;
    SaturationValueBox *m_box = nullptr;
    HueBar *m_bar = nullptr;
};

TEST_F(ColorWheelSheetTest, WithoutAColourItStartsAtTheDefaultBlue)
{
    const test::Awaited<QColor> picked = open();
    ASSERT_NE(m_wheel, nullptr);
    EXPECT_EQ(hexText(), u"#4F7A9C"_s);
    // The default has red 79, green 122 and blue 156. The hue is 60 * (4 - 43 / 77), about 206.5;
    // the saturation is 77 / 156, about 0.4936; the value is 156 / 255, about 0.6118.
    EXPECT_NEAR(m_wheel->hsv().hue, 206.5, 0.1);
    // The added 14 px lead from the thumb's left edge to its centre; 206.5 of 359.9 is about
    // 0.574.
    EXPECT_NEAR(m_bar->thumbLeft() + 14, 0.574 * m_bar->width(), 1.0) << "about 57 % along the bar";
    EXPECT_NEAR(m_box->thumbCentre().x(), 0.4936 * m_box->width(), 0.5);
    // Value grows upwards while y grows downwards, hence the one minus.
    EXPECT_NEAR(m_box->thumbCentre().y(), (1 - 0.6118) * m_box->height(), 0.5);
    EXPECT_EQ(m_box->height(), SaturationValueBox::boxHeight);
    EXPECT_EQ(m_bar->height(), HueBar::barHeight);
    EXPECT_EQ(m_box->width(), 560 - 2 * 20);
    EXPECT_EQ(m_bar->width(), m_box->width());
    EXPECT_NE(test::findByKey(m_window.get(), u"wheel-done"_s), nullptr);
}

TEST_F(ColorWheelSheetTest, TheSquaresCornersAndEdgesGiveWhiteAndBlackWhateverTheHue)
{
    const test::Awaited<QColor> picked = open(QColor(0xC8, 0x62, 0x3A));
    // Read before the drag, because white and black have no hue from which it could be worked out
    // again.
    const double hue = m_wheel->hsv().hue;
    const QPoint middle = m_box->rect().center();
    dragOn(m_box, middle, QPoint(-40, -40));
    EXPECT_EQ(hexText(), u"#FFFFFF"_s) << "beyond the top-left corner clamps to it";
    EXPECT_EQ(m_wheel->hsv().saturation, 0);
    EXPECT_EQ(m_wheel->hsv().value, 1);
    EXPECT_EQ(m_wheel->hsv().hue, hue) << "the hue is kept";

    // The drag ends half way across, so the saturation is not zero; at the lower edge the value
    // alone makes the colour black.
    dragOn(m_box, middle, QPoint(middle.x(), m_box->height() + 50));
    EXPECT_EQ(hexText(), u"#000000"_s);
    EXPECT_EQ(m_box->thumbCentre().y(), m_box->height());
}

TEST_F(ColorWheelSheetTest, TheHueBarRunsFromZeroToThreeHundredFiftyNinePointNine)
{
    const test::Awaited<QColor> picked = open(QColor(0, 255, 0));
    const QPoint middle = m_bar->rect().center();
    dragOn(m_bar, middle, QPoint(m_bar->width() + 100, middle.y()));
    EXPECT_DOUBLE_EQ(m_wheel->hsv().hue, HueBar::maxHue);
    // At a hue of 359.9 the blue part is 255 * 0.1 / 60, about 0.4, which rounds to 0 and leaves
    // pure red.
    EXPECT_EQ(hexText(), u"#FF0000"_s);
    EXPECT_EQ(m_wheel->hsv().saturation, 1) << "saturation and value are kept";

    dragOn(m_bar, middle, QPoint(-100, middle.y()));
    EXPECT_EQ(m_wheel->hsv().hue, 0);
    EXPECT_EQ(hexText(), u"#FF0000"_s) << "both ends are the same red";
    // At hue 0 the thumb's centre sits on the bar's start, so half of the thumb hangs over the
    // edge.
    EXPECT_EQ(m_bar->thumbLeft(), -14);
}

TEST_F(ColorWheelSheetTest, ConfirmingGivesTheColourWithItsAlphaAndDismissingGivesNothing)
{
    {
        // The first byte is the alpha, here 0x80, which the wheel does not show but has to hand
        // back.
        const test::Awaited<QColor> picked = open(QColor::fromRgba(0x80C8623A));
        m_pointer.tap(m_box, QPoint(m_box->width(), 0));
        m_pointer.tap(test::findByKey(m_window.get(), u"wheel-done"_s));
        test::settleEvents();
        ASSERT_TRUE(picked.hasEnded());
        ASSERT_TRUE(picked.value().has_value());
        EXPECT_EQ(picked.value()->alpha(), 0x80) << "the alpha stays";
        // The mask drops the alpha byte. The starting colour has a hue of about 16.9, so at full
        // saturation and value green is 255 * 40 / 142, about 72, or 0x48.
        EXPECT_EQ(picked.value()->rgb() & 0xFFFFFFU, 0xFF4800U) << "full saturation and value in its hue";
    }
    {
        const test::Awaited<QColor> picked = open();
        QWidget *handle = test::findByKey(m_window.get(), u"sheet-handle"_s);
        m_pointer.drag(handle, handle->rect().center(), handle->rect().center() + QPoint(0, 200), 2s);
        test::settleEvents();
        ASSERT_TRUE(picked.hasEnded());
        EXPECT_EQ(picked.value(), std::nullopt);
    }
    {
        const test::Awaited<QColor> picked = open();
        // The tap lands near the corner of the topmost page's view, beside the sheet and not on
        // it.
        m_pointer.tap(m_navigator->top()->view(), QPoint(5, 5));
        test::settleEvents();
        ASSERT_TRUE(picked.hasEnded());
        EXPECT_EQ(picked.value(), std::nullopt);
    }
}

TEST_F(ColorWheelSheetTest, ArrowKeysMoveTheThumbsForTheKeyboard)
{
    // Pure red starts with saturation and value at 1 and hue at 0, so Left and Down have room to
    // move.
    const test::Awaited<QColor> picked = open(QColor(255, 0, 0));
    m_box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(m_box, Qt::Key_Left);
    EXPECT_NEAR(m_wheel->hsv().saturation, 0.99, 1e-9);
    QTest::keyClick(m_box, Qt::Key_Down);
    EXPECT_NEAR(m_wheel->hsv().value, 0.99, 1e-9);
    m_bar->setFocus(Qt::TabFocusReason);
    QTest::keyClick(m_bar, Qt::Key_Right);
    EXPECT_NEAR(m_wheel->hsv().hue, 1, 1e-9);
    QTest::keyClick(m_bar, Qt::Key_Left);
    // The first Left brings the hue from 1 back to 0; this second one must neither go below 0 nor
    // wrap round to the far end.
    QTest::keyClick(m_bar, Qt::Key_Left);
    EXPECT_EQ(m_wheel->hsv().hue, 0) << "clamped at the start";
}

} // namespace
} // namespace velto
