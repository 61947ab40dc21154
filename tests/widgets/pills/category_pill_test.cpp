/*
 * Drives a real CategoryPill in a window: its accessible name, its size and tap area, its glide
 * between looks and its reaction to the pointer. Expected colours come from CategoryPillStyle or
 * the theme and are compared with the style the pill reports or with single painted pixels. Time
 * moves only when a test advances the fixture's clock, so a glide can be stopped halfway.
 */
#include "support/settle.h"
#include "widget_fixture.h"
#include "widgets/pills/category_pill.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

class CategoryPillTest : public test::WidgetTest
{
};

TEST_F(CategoryPillTest, ReadsItsLabelAndCountToAssistiveTechnology)
{
    auto *counted = show(new CategoryPill(u"업무"_s, QColor::fromRgba(0xFF3F7680), false, true, 3));
    EXPECT_EQ(counted->accessibleName(), u"업무 3개"_s);
    EXPECT_TRUE(counted->isCheckable());
    EXPECT_TRUE(counted->isChecked());
    counted->setCount(std::nullopt);
    EXPECT_EQ(counted->accessibleName(), u"업무"_s);
}

TEST_F(CategoryPillTest, IsAPillInAFortyFourPixelTapArea)
{
    auto *pill = show(new CategoryPill(u"전체"_s, std::nullopt, true, false));
    EXPECT_EQ(pill->height(), CategoryPill::tapHeight);
    // The pill is 36 high and starts 4 below the top of the widget, so the click at y = 1 lands
    // outside the painted shape.
    EXPECT_EQ(pill->pillRect(), QRectF(0, 4, pill->width(), 36));
    QSignalSpy tapped(pill, &QAbstractButton::clicked);
    QTest::mouseClick(pill, Qt::LeftButton, {}, QPoint(pill->width() / 2, 1));
    EXPECT_EQ(tapped.size(), 1) << "above the pill, inside the tap area";
    // Although checkable, the pill does not toggle itself on a click; it only reports it, and the
    // owner answers with setSelected.
    EXPECT_FALSE(pill->isChecked()) << "selection is the owner's";
}

TEST_F(CategoryPillTest, ShowsADotOnlyWithAColourAndACountOnlyWhenGiven)
{
    auto *plain = show(new CategoryPill(u"공부"_s, std::nullopt, false, false));
    const int plainWidth = plain->width();
    delete plain;
    auto *dotted = show(new CategoryPill(u"공부"_s, QColor(Qt::blue), false, false));
    // The dot is 9 wide and starts at x = 13, so 13 + 4.5 is its centre. With the gap of 7 behind
    // it, it widens the pill by 16.
    EXPECT_EQ(colorAt(dotted, {13 + 4.5, 22}), QColor(Qt::blue));
    EXPECT_EQ(dotted->width(), plainWidth + 9 + 7);
    dotted->setCount(12);
    test::settleEvents();
    // Only a lower bound, because the width of the digits depends on the font.
    EXPECT_GT(dotted->sizeHint().width(), plainWidth + 9 + 7 + 6);
}

TEST_F(CategoryPillTest, SelectingGlidesToTheNewLookIn160Milliseconds)
{
    auto *pill = show(new CategoryPill(u"일상"_s, QColor::fromRgba(0xFFC8623A), false, false));
    const CategoryPillStyle before = pill->shownStyle();
    pill->setSelected(true);
    const CategoryPillStyle after = CategoryPillStyle::resolve(lightTheme(), QColor::fromRgba(0xFFC8623A), false, true);
    // 64 of 160 milliseconds: the look must match neither end. The next advance goes past the end
    // of the glide.
    m_clock.advance(std::chrono::milliseconds(64));
    EXPECT_NE(pill->shownStyle(), before);
    EXPECT_NE(pill->shownStyle(), after);
    m_clock.advance(CategoryPill::glide);
    EXPECT_EQ(pill->shownStyle(), after);
    EXPECT_EQ(colorAt(pill, {pill->width() - 6.0, 22}), QColor::fromRgba(0xFFF7E6DA));
    EXPECT_EQ(colorAt(pill, {pill->width() / 2.0, 4.5}), QColor::fromRgba(0xFFC8623A)) << "the border";
}

TEST_F(CategoryPillTest, ANewLookIsTakenAtOnce)
{
    auto *pill = show(new CategoryPill(u"일상"_s, QColor::fromRgba(0xFF123456), false, true));
    // The clock is not advanced here: unlike a selection, a change of theme must not glide.
    setTheme(m_window.get(), darkTheme());
    EXPECT_EQ(pill->shownStyle(), CategoryPillStyle::resolve(darkTheme(), QColor::fromRgba(0xFF123456), false, true));
}

TEST_F(CategoryPillTest, ThePointerTintsThePillAndADisabledPillFades)
{
    auto *pill = show(new CategoryPill(u"약속"_s, std::nullopt, false, false));
    const QPointF inside(pill->width() - 6.0, 22);
    const QColor fill = lightTheme().velto.panelFill;
    EXPECT_EQ(colorAt(pill, inside), fill);
    QTest::mouseMove(pill, inside.toPoint());
    test::settleEvents();
    const QColor hovered = colorAt(pill, inside);
    EXPECT_NE(hovered, fill);
    QTest::mousePress(pill, Qt::LeftButton, {}, inside.toPoint());
    EXPECT_LT(colorAt(pill, inside).lightness(), hovered.lightness()) << "pressed is darker still";
    QTest::mouseRelease(pill, Qt::LeftButton, {}, inside.toPoint());

    // The pointer leaves first, so that the hover tint does not mix with the faded colour.
    QTest::mouseMove(m_window.get(), QPoint(m_window->width() - 1, m_window->height() - 1));
    pill->setEnabled(false);
    test::settleEvents();
    const QColor faded = colorAt(pill, inside);
    EXPECT_NE(faded, fill);
    EXPECT_GT(faded.lightness(), fill.lightness()) << "towards the page behind it";
}

} // namespace
} // namespace velto
