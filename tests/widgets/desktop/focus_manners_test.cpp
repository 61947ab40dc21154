/*
 * Checks how keyboard focus and scrolling work together on a page. One fixture has a scroll area
 * full of fields, where the controls are the tab stops and the view follows the focus. The other
 * has a pane of plain text, which has to be a stop itself because nothing inside it can take the
 * focus. Layout and focus changes are partly handled by later events, so the tests settle them
 * before reading places or the focused widget.
 */
#include "support/gui/keyboard_walk.h"
#include "support/gui/toolkit_fixture.h"
#include "support/settle.h"
#include "widgets/buttons/text_button.h"
#include "widgets/desktop/action_menu.h"
#include "widgets/desktop/control_actions.h"
#include "widgets/desktop/focus_manners.h"
#include "widgets/desktop/focus_ring.h"
#include "widgets/scroll/scroll_pane.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// A page whose body is a scroll area 300 px high over a tall column: a button on top, then 30
// fields under it.
class FocusMannersTest : public test::ToolkitTest
{
protected:
    FocusMannersTest()
    {
        auto *column = new QWidget;
        auto *box = new QVBoxLayout(column);
        m_top = new TextButton(u"위"_s, &AppColorScheme::primary);
        box->addWidget(m_top);
        for (int index = 0; index < 30; ++index) {
            auto *field = new QLineEdit;
            field->setObjectName(u"field-%1"_s.arg(index));
            // Thirty fields of at least 40 px make 1200 px or more, far beyond the 300 px of the
            // view.
            field->setMinimumHeight(40);
            box->addWidget(field);
            m_fields.append(field);
        }
        m_scroll = new QScrollArea(m_page);
        // Lets the column fill the view's width and keep the height its fields need.
        m_scroll->setWidgetResizable(true);
        m_scroll->setWidget(column);
        m_scroll->setGeometry(0, 0, 400, 300);
        m_scroll->show();
        test::settleEvents();
    }

    // The field's place in the scroll area's view.
    [[nodiscard]] QRect shownPlace(const QWidget *field) const
    {
        // Measured from the view's top, so the place changes with scrolling and is negative for a
        // field above the view.
        return QRect(field->mapTo(m_scroll->viewport(), QPoint(0, 0)), field->size());
    }

    TextButton *m_top = nullptr;
    QList<QLineEdit *> m_fields;
    QScrollArea *m_scroll = nullptr;
};

TEST_F(FocusMannersTest, AScrollAreaIsNoTabStopButTheKeysItsControlsLeaveScrollIt)
{
    // Qt gives a scroll area a focus policy that accepts Tab. The fixture does not change it, so
    // it must have been taken away for the area.
    EXPECT_EQ(m_scroll->focusPolicy(), Qt::NoFocus);
    m_top->setFocus(Qt::TabFocusReason);
    QTest::keyClick(m_top, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), m_fields.front()) << "from the button straight into the first field";
    // A line edit has no use for Page Down and passes it on to its parents, which is how it
    // reaches the scroll area.
    QTest::keyClick(m_fields.front(), Qt::Key_PageDown);
    EXPECT_GT(m_scroll->verticalScrollBar()->value(), 0);
}

TEST_F(FocusMannersTest, AFieldTheFocusComesToIsScrolledFullyIntoViewButNotOnAClick)
{
    for (const Qt::FocusReason reason : {Qt::TabFocusReason, Qt::OtherFocusReason}) {
        // Takes the focus away from the far field before the next round, and with a mouse reason,
        // so that this step does not ask for scrolling.
        m_top->setFocus(Qt::MouseFocusReason);
        m_scroll->verticalScrollBar()->setValue(0);
        // Twelve fields of 40 px or more lie above this one, at least 480 px, so it starts out
        // below the view.
        QLineEdit *far = m_fields.at(12);
        far->setFocus(reason);
        test::settleEvents();
        const QRect place = shownPlace(far);
        // Being visible is not enough: some room has to remain between the field and the edge,
        // above as well as below.
        EXPECT_GE(place.top(), FocusManners::roomY) << reason;
        EXPECT_LE(place.bottom(), m_scroll->viewport()->height() - FocusManners::roomY) << reason;
    }
    m_scroll->verticalScrollBar()->setValue(0);
    // This field starts more than 240 px down, close to the lower edge of the 300 px view.
    m_fields.at(6)->setFocus(Qt::MouseFocusReason);
    test::settleEvents();
    EXPECT_EQ(m_scroll->verticalScrollBar()->value(), 0) << "a click leaves the view where it is";
}

TEST_F(FocusMannersTest, AFieldDisabledWhileItsRequestRunsGetsTheFocusBackUnlessTheUserMovedOn)
{
    QLineEdit *code = m_fields.at(0);
    code->setFocus(Qt::TabFocusReason);
    // Qt moves the focus off a widget that is disabled while it has it, so the field has to be
    // remembered for its return.
    code->setEnabled(false);
    test::settleEvents();
    EXPECT_NE(QApplication::focusWidget(), code);
    code->setEnabled(true);
    test::settleEvents();
    EXPECT_EQ(QApplication::focusWidget(), code);

    code->setEnabled(false);
    test::settleEvents();
    // A focus set on purpose while the field is disabled cancels that return.
    m_fields.at(3)->setFocus(Qt::TabFocusReason);
    code->setEnabled(true);
    test::settleEvents();
    EXPECT_EQ(QApplication::focusWidget(), m_fields.at(3)) << "the user had moved on";
}

// A page with a button over a pane 300 px high: the pane holds a column of text far taller than
// itself, and nothing else.
class ReadingPaneTest : public test::ToolkitTest
{
protected:
    ReadingPaneTest()
    {
        m_window->activateWindow();
        // The keys below go to whatever has the focus, which needs an active window.
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
        auto *column = new QWidget;
        m_text = new QVBoxLayout(column);
        for (int line = 0; line < 60; ++line)
            m_text->addWidget(new QLabel(u"%1번째 줄의 글"_s.arg(line + 1)));
        m_top = new TextButton(u"위"_s, &AppColorScheme::primary, m_page);
        m_top->setGeometry(0, 0, 100, 40);
        m_pane = new ScrollPane(column, m_page);
        m_pane->setGeometry(0, 50, 400, 300);
        m_top->show();
        m_pane->show();
        test::settleEvents();
    }

    [[nodiscard]] int scrolled() const { return m_pane->verticalScrollBar()->value(); }

    TextButton *m_top = nullptr;
    ScrollPane *m_pane = nullptr;
    QVBoxLayout *m_text = nullptr;
};

TEST_F(ReadingPaneTest, TabStopsOnAPaneOfTextWhichShowsItsRingAndScrollsByTheReadingKeys)
{
    m_top->setFocus(Qt::TabFocusReason);
    // The call names no widget, so the key takes the path a real one would, from the focused
    // button.
    test::pressKey(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), m_pane) << "the text is reached from the button";
    EXPECT_TRUE(showsFocusRing(*m_pane));
    EXPECT_GE(test::focusContrast(m_window.get(), m_pane), test::plainFocusContrast);

    const QScrollBar *bar = m_pane->verticalScrollBar();
    // Two full pages must fit into the range; otherwise the second page would stop at the end and
    // miss its expected value.
    ASSERT_GT(bar->maximum(), 2 * bar->pageStep());
    struct Press {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int expected;
    };
    // The presses build on one another. Page Down goes to one page and Space to two, Shift with
    // Space goes back to one and Page Up to 0. End and Home then jump to the two ends.
    const Press presses[] = {
        {Qt::Key_Down, Qt::NoModifier, bar->singleStep()},   {Qt::Key_Up, Qt::NoModifier, 0},
        {Qt::Key_PageDown, Qt::NoModifier, bar->pageStep()}, {Qt::Key_Space, Qt::NoModifier, 2 * bar->pageStep()},
        {Qt::Key_Space, Qt::ShiftModifier, bar->pageStep()}, {Qt::Key_PageUp, Qt::NoModifier, 0},
        {Qt::Key_End, Qt::NoModifier, bar->maximum()},       {Qt::Key_Home, Qt::NoModifier, 0},
    };
    for (const Press &press : presses) {
        test::pressKey(press.key, press.modifiers);
        EXPECT_EQ(scrolled(), press.expected) << QKeySequence(press.key | press.modifiers).toString().toStdString();
    }

    test::pressKey(Qt::Key_Tab);
    // The button is the other stop on this page, so Tab wraps round to it.
    EXPECT_EQ(QApplication::focusWidget(), m_top) << "and left again by Tab";
    EXPECT_FALSE(showsFocusRing(*m_pane));
}

TEST_F(ReadingPaneTest, APaneIsNoStopWhileItHoldsAControlOrHasNothingToScroll)
{
    // A control comes into the text after the page was built: Tab goes to it, not to the pane.
    auto *more = new TextButton(u"더 보기"_s, &AppColorScheme::primary);
    m_text->addWidget(more);
    // The pane has to notice the new control before Tab is pressed.
    test::settleEvents();
    m_top->setFocus(Qt::TabFocusReason);
    test::pressKey(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), more);
    // Going back must skip the pane as well.
    test::pressKey(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), m_top);

    // Text that fits leaves nothing to read by the keys.
    delete more;
    // Leaves one line, which fits into the pane. takeAt hands the item to the caller and does not
    // delete its widget, so both are deleted here.
    while (m_text->count() > 1) {
        QLayoutItem *line = m_text->takeAt(0);
        delete line->widget();
        delete line;
    }
    test::settleEvents();
    // Confirms that nothing is left to scroll, the condition under which the pane must stop being
    // a tab stop.
    ASSERT_EQ(m_pane->verticalScrollBar()->maximum(), 0);
    test::pressKey(Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), m_pane);
}

// Counts the keys that reach it.
class KeyCounter final : public QWidget
{
public:
    QList<int> keys;

protected:
    // Does not call the base class, which would ignore the key, so the event stays accepted and
    // goes no further up.
    void keyPressEvent(QKeyEvent *event) override { keys.append(event->key()); }
};

TEST_F(FocusMannersTest, ShiftF10OpensWhatTheMenuKeyOpensAndIsAKeyWhereNoMenuIs)
{
    m_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    auto *start = new QAction(u"시작"_s, m_top);
    m_top->addAction(start);
    offerActions(m_top);
    m_top->setFocus(Qt::TabFocusReason);
    QTest::keyClick(m_top, Qt::Key_F10, Qt::ShiftModifier);
    test::settleEvents();
    auto *menu = qobject_cast<ActionMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "the control's menu, as the menu key opens it";
    // The very action added above, and nothing else.
    EXPECT_EQ(menu->actions(), QList<QAction *>{start});
    menu->close();
    test::settleEvents();

    auto *plain = new KeyCounter;
    plain->setParent(m_page);
    plain->setFocusPolicy(Qt::StrongFocus);
    plain->show();
    plain->setFocus(Qt::TabFocusReason);
    QTest::keyClick(plain, Qt::Key_F10, Qt::ShiftModifier);
    test::settleEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // The list is searched and not compared as a whole, because QTest also sends the press of the
    // Shift key itself.
    EXPECT_TRUE(plain->keys.contains(Qt::Key_F10)) << "no menu to open: the key goes on";
}

} // namespace
} // namespace velto
