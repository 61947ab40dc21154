/*
 * Checks the extra actions a control offers besides its press, and the routes to them: a context
 * menu, shortcuts and assistive technology. The fixture builds one button with two shown actions
 * and a hidden one, and adds a long press that must not take the menu's events. Menus are found as
 * the program's active popup, so one has to be closed and settled before the next is opened. The
 * placing of the menu is also checked by itself as plain geometry.
 */
#include "support/settle.h"
#include "theme/theme_scope.h"
#include "widgets/buttons/text_button.h"
#include "widgets/desktop/action_menu.h"
#include "widgets/desktop/control_actions.h"
#include "widgets/desktop/focus_ring.h"
#include "widgets/gestures/long_press.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// A control whose swipe starts and stops something: a press toggles, "시작" and "끝내기" are its
// actions, "숨김" one that is hidden; a held pointer edits.
class ControlActionsTest : public ::testing::Test
{
protected:
    ControlActionsTest()
    {
        // The window gets a theme of its own, so a menu that used the program's theme would be
        // noticed.
        setTheme(&m_window, AppTheme::dark(VeltoThemeChoice::morning, AppFont::gowunBatang));
        m_control = new TextButton(u"수영"_s, &AppColorScheme::primary, &m_window);
        m_control->setGeometry(10, 10, 200, 60);
        m_start = new QAction(u"시작"_s, m_control);
        m_start->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Left));
        m_stop = new QAction(u"끝내기"_s, m_control);
        m_stop->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Right));
        auto *hidden = new QAction(u"숨김"_s, m_control);
        hidden->setVisible(false);
        m_control->addActions({m_start, m_stop, hidden});
        // Called once the actions are on the control, the hidden one included.
        offerActions(m_control);
        // Reacts to a held press and leaves right clicks and the menu key alone.
        m_hold = new LongPress(m_control, LongPress::Ways::holdOnly);
        m_window.resize(400, 300);
        m_window.show();
        m_window.activateWindow();
        // Focus and shortcuts need an active window, and activation comes from the platform some
        // time after the request.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&m_window));
    }

    ~ControlActionsTest() override
    {
        // A failed assertion leaves a test early, perhaps with its menu still open. It is closed
        // here while the window and the control still exist.
        if (QWidget *menu = QApplication::activePopupWidget())
            menu->close();
        test::settleEvents();
    }

    QWidget m_window;
    TextButton *m_control = nullptr;
    QAction *m_start = nullptr;
    QAction *m_stop = nullptr;
    LongPress *m_hold = nullptr;
};

TEST_F(ControlActionsTest, TheMenuKeyAndARightClickOpenAThemedMenuOfTheShownActions)
{
    QSignalSpy held(m_hold, &LongPress::pressed);
    QSignalSpy started(m_start, &QAction::triggered);
    // Both ways of asking send the same event with a different reason and have to end in the same
    // menu.
    for (const QContextMenuEvent::Reason reason : {QContextMenuEvent::Keyboard, QContextMenuEvent::Mouse}) {
        QContextMenuEvent asked(reason, QPoint(20, 20), m_control->mapToGlobal(QPoint(20, 20)));
        QCoreApplication::sendEvent(m_control, &asked);
        test::settleEvents();
        auto *menu = qobject_cast<ActionMenu *>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << reason;
        QStringList shown;
        // The hidden action must be missing from this list, and the order must be the one in which
        // the actions were added.
        for (const QAction *action : menu->actions())
            shown.append(action->text());
        EXPECT_EQ(shown, (QStringList{u"시작"_s, u"끝내기"_s}));
        EXPECT_EQ(menu->palette().color(QPalette::Window), themeOf(&m_window)->scaffoldBackground)
            << "the control's theme, not the program's";
        menu->close();
        // Lets the closed menu go, so that the next round cannot find it as the active popup.
        test::settleEvents();
    }
    EXPECT_EQ(held.size(), 0) << "the right click and the menu key are the menu's, not a long press";
}

TEST_F(ControlActionsTest, TheirKeysWorkWhileTheControlHasTheFocus)
{
    QSignalSpy started(m_start, &QAction::triggered);
    QSignalSpy stopped(m_stop, &QAction::triggered);
    m_control->setFocus(Qt::TabFocusReason);
    QTest::keyClick(m_control, Qt::Key_Left, Qt::ControlModifier);
    QTest::keyClick(m_control, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(started.size(), 1);
    EXPECT_EQ(stopped.size(), 1);
    m_control->clearFocus();
    // Sent to the window because the control no longer has the focus; the count must stay at one.
    QTest::keyClick(&m_window, Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(started.size(), 1) << "not without the focus";
}

TEST_F(ControlActionsTest, AssistiveTechnologyListsAndInvokesThemBesideThePress)
{
    QSignalSpy pressed(m_control, &QAbstractButton::clicked);
    QSignalSpy stopped(m_stop, &QAction::triggered);
    QAccessibleInterface *control = QAccessible::queryAccessibleInterface(m_control);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->role(), QAccessible::Button);
    EXPECT_EQ(control->text(QAccessible::Name), u"수영"_s);
    QAccessibleActionInterface *actions = control->actionInterface();
    ASSERT_NE(actions, nullptr);
    const QStringList names = actions->actionNames();
    // The press comes first and the offered actions follow in order. Comparing just the first
    // three leaves room for names that Qt adds after them.
    EXPECT_EQ(names.mid(0, 3), (QStringList{QAccessibleActionInterface::pressAction(), u"시작"_s, u"끝내기"_s}));
    EXPECT_FALSE(names.contains(u"숨김"_s));
    // value(0) gives an empty string if there is no binding, so the comparison fails without
    // reading past the list. The binding is written the way the platform writes it.
    EXPECT_EQ(actions->keyBindingsForAction(u"끝내기"_s).value(0),
              QKeySequence(Qt::CTRL | Qt::Key_Right).toString(QKeySequence::NativeText));
    // Invoked by name: the action must trigger without a click on the control, and the press must
    // give exactly one click.
    actions->doAction(u"끝내기"_s);
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(stopped.size(), 1);
    EXPECT_EQ(pressed.size(), 1);
}

// A right click acts on the control under it, wherever the keyboard was: the keyboard's place moves
// to that control, ringed only when the keyboard's place was ringed.
TEST_F(ControlActionsTest, ActingFromTheMenuOfARightClickLeavesTheFocusOnTheControl)
{
    auto *today = new TextButton(u"오늘"_s, &AppColorScheme::primary, &m_window);
    today->setGeometry(10, 100, 100, 40);
    today->show();
    QSignalSpy started(m_start, &QAction::triggered);
    // An empty reason stands for no focus at all. The flag tells whether the control should be
    // ringed after the action.
    struct Case {
        const char *before;
        std::optional<Qt::FocusReason> reason;
        bool ringed;
    };
    const Case cases[] = {
        {"the keyboard on another control", Qt::TabFocusReason, true},
        {"a click's focus on another control", Qt::MouseFocusReason, false},
        {"nothing focused", std::nullopt, false},
    };
    for (const Case &c : cases) {
        // Both are cleared so that the focus left by the previous round does not decide this one.
        m_control->clearFocus();
        today->clearFocus();
        if (c.reason)
            today->setFocus(*c.reason);
        test::settleEvents();
        QContextMenuEvent asked(QContextMenuEvent::Mouse, QPoint(20, 20), m_control->mapToGlobal(QPoint(20, 20)));
        QCoreApplication::sendEvent(m_control, &asked);
        test::settleEvents();
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << c.before;
        // Walks down to the wanted entry, so the test does not depend on which entry is active
        // when the menu opens.
        while (menu->activeAction() != m_start)
            QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        test::settleEvents();
        EXPECT_EQ(QApplication::focusWidget(), m_control) << c.before;
        // The ring follows how the focus stood before: reached by Tab it is shown on the new
        // control, after a click or without a focus it is not.
        EXPECT_EQ(showsFocusRing(*m_control), c.ringed) << c.before;
        EXPECT_FALSE(showsFocusRing(*today)) << c.before;
    }
    // The spy lives through the whole loop, so one trigger for each case is expected.
    EXPECT_EQ(started.size(), std::size(cases));
}

TEST_F(ControlActionsTest, TheMenuOpensInsideTheWindowWhereverTheClickIs)
{
    // Puts the control in the window's bottom right corner. A click at (58, 38) in its 60 by 40 px
    // is then 2 px from both edges.
    m_control->setGeometry(m_window.width() - 60, m_window.height() - 40, 60, 40);
    struct Case {
        const char *where;
        QPoint at;
    };
    const Case cases[] = {
        {"far from the edges", QPoint(2, 2)},
        {"at the right edge", QPoint(58, 2)},
        {"at the bottom right corner", QPoint(58, 38)},
    };
    for (const Case &c : cases) {
        QContextMenuEvent asked(QContextMenuEvent::Mouse, c.at, m_control->mapToGlobal(c.at));
        QCoreApplication::sendEvent(m_control, &asked);
        test::settleEvents();
        auto *menu = qobject_cast<ActionMenu *>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << c.where;
        // Both are top-level widgets, so their geometries are in screen coordinates and can be
        // compared directly.
        EXPECT_TRUE(m_window.geometry().contains(menu->geometry())) << c.where;
        menu->close();
        test::settleEvents();
    }
}

TEST(ActionMenuPlace, BesideItsAnchorAfterAndBelowWhereItFitsElseBeforeAndAboveAndNeverOutsideTheWindow)
{
    const QRect window(100, 50, 400, 300);
    const QSize menu(120, 80);
    struct Case {
        const char *what;
        QRect anchor;
        QPoint expected;
    };
    // The window ends at x 500 and y 350. From 460 a menu 120 wide would reach 580, so it goes
    // before the point, at 340. For the button ending at 500 the menu's right edge meets the
    // button's, at 380. The button at the bottom has no room below, so the menu starts at 306 -
    // 80, which is 226. For the point at (600, 400) turning back gives (480, 320), still outside,
    // so it is moved in to (380, 270).
    const Case cases[] = {
        {"a point with room", QRect(150, 60, 0, 0), QPoint(150, 60)},
        {"a point near the right edge", QRect(460, 60, 0, 0), QPoint(340, 60)},
        {"a point near the bottom right corner", QRect(460, 330, 0, 0), QPoint(340, 250)},
        {"a button with room below", QRect(120, 60, 40, 40), QPoint(120, 100)},
        {"a button at the right edge", QRect(456, 60, 44, 44), QPoint(380, 104)},
        {"a button at the bottom", QRect(120, 306, 44, 44), QPoint(120, 226)},
        {"a point past both edges", QRect(600, 400, 0, 0), QPoint(380, 270)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ActionMenu::place(c.anchor, menu, window), c.expected) << c.what;
}

} // namespace
} // namespace velto
