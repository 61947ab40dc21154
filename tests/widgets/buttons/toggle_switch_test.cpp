/*
 * Checks that a toggle switch asks for a new value instead of taking it. A tap or key press comes
 * out as a signal carrying the wanted value, and the thumb moves when setOn is called. The fixture
 * shows one switch that is off, listens to its requests and drives its glide with a test clock, so
 * a test sees movement after advancing that clock.
 */
#include "support/gui/pointer.h"
#include "support/settle.h"
#include "widget_fixture.h"
#include "widgets/buttons/toggle_switch.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace velto {
namespace {

class ToggleSwitchTest : public test::WidgetTest
{
protected:
    // Samples one fixed point, half way along and 3 px from the top, so the off, on and disabled
    // looks can be compared.
    [[nodiscard]] QColor trackMiddle() const { return colorAt(m_switch, QPointF(m_switch->width() / 2.0, 3)); }

    // Members are built in the order they are declared, so the switch has to stay above the spy
    // that listens to it.
    ToggleSwitch *m_switch = show(new ToggleSwitch(false, u"겹쳐 보기"_s));
    QSignalSpy m_asked{m_switch, &ToggleSwitch::switched};
    test::Pointer m_pointer;
};

TEST_F(ToggleSwitchTest, ClicksSpaceAndEnterAskForTheOtherValueWithoutMovingIt)
{
    m_pointer.tap(m_switch);
    m_switch->setFocus(Qt::TabFocusReason);
    QTest::keyClick(m_switch, Qt::Key_Space);
    QTest::keyClick(m_switch, Qt::Key_Return);
    ASSERT_EQ(m_asked.size(), 3);
    // All three ask for true because nobody calls setOn in between; a switch that turned itself
    // would ask for false the second time.
    for (const QList<QVariant> &asked : m_asked)
        EXPECT_TRUE(asked.at(0).toBool());
    EXPECT_FALSE(m_switch->isOn()) << "only its owner turns it";
    // Time passes so that a glide started by the requests would show up in the thumb's place.
    m_clock.advance(500ms);
    EXPECT_EQ(m_switch->thumbPosition(), 0);
}

TEST_F(ToggleSwitchTest, TheThumbGlidesToTheValueItIsGiven)
{
    const QColor off = trackMiddle();
    m_switch->setOn(true);
    EXPECT_TRUE(m_switch->isOn());
    // The value is new at once while the thumb lags behind: 48 ms falls inside the glide.
    m_clock.advance(48ms);
    EXPECT_GT(m_switch->thumbPosition(), 0);
    EXPECT_LT(m_switch->thumbPosition(), 1);
    m_clock.advance(500ms);
    EXPECT_EQ(m_switch->thumbPosition(), 1);
    EXPECT_EQ(trackMiddle(), lightTheme().velto.accent);
    EXPECT_GT(test::colorDistance(trackMiddle(), off), 40);

    m_pointer.tap(m_switch);
    // One entry, the tap's: the setOn call above was not reported as a request.
    ASSERT_EQ(m_asked.size(), 1);
    EXPECT_FALSE(m_asked.at(0).at(0).toBool()) << "on, it asks to be turned off";
}

TEST_F(ToggleSwitchTest, GivenItsValueBeforeItIsShownItShowsItAtOnce)
{
    auto *hidden = new ToggleSwitch(false, u"생일 알림"_s, m_switch->parentWidget());
    hidden->setOn(true);
    EXPECT_EQ(hidden->thumbPosition(), 1);
    hidden->show();
    EXPECT_EQ(hidden->thumbPosition(), 1);
    // The clock has not moved since this call, so the thumb is still exactly at its old end.
    hidden->setOn(false);
    EXPECT_EQ(hidden->thumbPosition(), 1) << "shown, it glides";
    m_clock.advance(500ms);
    EXPECT_EQ(hidden->thumbPosition(), 0);
}

TEST_F(ToggleSwitchTest, ReadsOutItsNameAndWhetherItIsOn)
{
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(m_switch);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->text(QAccessible::Name), u"겹쳐 보기"_s);
    EXPECT_TRUE(read->state().checkable);
    EXPECT_FALSE(read->state().checked);
    // The interface fetched earlier is read again, so it has to report the switch's present state.
    m_switch->setOn(true);
    EXPECT_TRUE(read->state().checked);
}

TEST_F(ToggleSwitchTest, DisabledItAsksForNothingAndIsDrawnFaded)
{
    const QColor enabled = trackMiddle();
    m_switch->setEnabled(false);
    EXPECT_GT(test::colorDistance(trackMiddle(), enabled), 0);
    m_pointer.tap(m_switch);
    m_switch->setFocus(Qt::TabFocusReason);
    // The key is sent straight to the switch, so the check does not depend on a disabled widget
    // getting the focus.
    QTest::keyClick(m_switch, Qt::Key_Space);
    EXPECT_TRUE(m_asked.isEmpty());
}

} // namespace
} // namespace velto
