/*
 * Checks what the keyboard does in routes: where the focus goes on opening, what Enter and Escape
 * do, and where the focus returns on closing. RouteKeysTest runs each of its tests once with a
 * sheet and once with a dialog around the same Form, whose buttons end the route through its
 * RouteResult. open() hands back the awaited outcome and press() sends a key to the focused
 * widget; both settle events before the test looks. PageKeysTest makes the focus checks for pushed
 * and replaced pages.
 */
#include "support/gui/awaited.h"
#include "support/gui/toolkit_fixture.h"
#include "support/settle.h"
#include "widgets/buttons/text_button.h"
#include "widgets/desktop/focus_ring.h"
#include "widgets/desktop/tool_tips.h"
#include "widgets/dialogs/show_dialog.h"
#include "widgets/frame/modal_layer.h"
#include "widgets/frame/open_route.h"
#include "widgets/frame/route_keys.h"
#include "widgets/sheets/handle_drag_sheet.h"
#include "widgets/sheets/show_handle_drag_sheet.h"

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// A form as sheets and dialogs have them: a name field, a note field of many lines, "취소" and the
// confirming "만들기", which closes the route with what was typed.
class Form : public QWidget
{
public:
    Form(RouteResult<QString> result, bool focusName)
        : m_name(new QLineEdit), m_note(new QPlainTextEdit),
          m_cancel(new TextButton(u"취소"_s, &AppColorScheme::primary)),
          m_confirm(new TextButton(u"만들기"_s, &AppColorScheme::primary))
    {
        m_name->setObjectName(u"name"_s);
        m_note->setObjectName(u"note"_s);
        // Without this a QPlainTextEdit inserts a tab character; with it, Tab moves on to the next
        // control.
        m_note->setTabChangesFocus(true);
        if (focusName)
            setOpeningFocus(m_name);
        // An Enter that the focused control does not take for itself clicks this button, and does
        // nothing while the button is disabled.
        setEnterButton(m_confirm);
        // Both lambdas copy result, since the constructor's parameter is gone by the time a button
        // is clicked. Cancelling gives the opener std::nullopt, confirming gives it the text of
        // the name field.
        connect(m_cancel, &QAbstractButton::clicked, this, [result] { result.dismiss(); });
        connect(m_confirm, &QAbstractButton::clicked, this, [this, result] { result.close(m_name->text()); });
        auto *column = new QVBoxLayout(this);
        // The casts give the list a single element type; from pointers to different classes none
        // could be deduced.
        for (QWidget *part : {static_cast<QWidget *>(m_name), static_cast<QWidget *>(m_note),
                              static_cast<QWidget *>(m_cancel), static_cast<QWidget *>(m_confirm)})
            column->addWidget(part);
        setMinimumSize(320, 240);
    }

    QLineEdit *m_name;
    QPlainTextEdit *m_note;
    TextButton *m_cancel;
    TextButton *m_confirm;
};

enum class Kind { sheet, dialog };

// Walks up the parents, starting with content itself, to the nearest ModalLayer. Returns null when
// there is none, which the Enter test asserts against before it sets the focus.
[[nodiscard]] QWidget *layerOf(QWidget &content)
{
    for (QWidget *outer = &content; outer != nullptr; outer = outer->parentWidget()) {
        if (qobject_cast<ModalLayer *>(outer) != nullptr)
            return outer;
    }
    return nullptr;
}

class RouteKeysTest : public test::ToolkitTest, public ::testing::WithParamInterface<Kind>
{
protected:
    [[nodiscard]] test::Awaited<QString> open(bool focusName = true)
    {
        // A sheet needs the form wrapped in a HandleDragSheet, while a dialog takes it as it is,
        // so the parameter decides here as well as in the choice of the show function below.
        auto build = [this, focusName](RouteResult<QString> result) -> QWidget * {
            m_form = new Form(result, focusName);
            if (GetParam() == Kind::sheet)
                return new HandleDragSheet(m_form);
            return m_form.data();
        };
        test::Awaited<QString> opened(GetParam() == Kind::sheet ? showHandleDragSheet<QString>(m_page, build)
                                                                : showCenteredDialog<QString>(m_page, build));
        test::settleEvents();
        return opened;
    }

    // Relies on some widget having the focus. An open route provides one, even after its field
    // lets go of it.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        test::settleEvents();
    }

    // Refers to the form of the latest open() and turns null once that form is deleted.
    QPointer<Form> m_form;
};

TEST_P(RouteKeysTest, WhatIsTypedFirstGoesIntoTheMarkedFieldAndWithoutOneTheFrameHasTheKeys)
{
    {
        const test::Awaited<QString> opened = open();
        EXPECT_EQ(QApplication::focusWidget(), m_form->m_name);
        QTest::keyClicks(QApplication::focusWidget(), u"walk"_s);
        EXPECT_EQ(m_form->m_name->text(), u"walk"_s);
        press(Qt::Key_Escape);
        EXPECT_TRUE(opened.hasEnded());
    }
    // No field is marked this time, so the modal layer itself holds the focus and it takes a Tab
    // to reach the name field.
    const test::Awaited<QString> opened = open(false);
    EXPECT_TRUE(qobject_cast<ModalLayer *>(QApplication::focusWidget()) != nullptr) << "the frame";
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), m_form->m_name) << "Tab leads into the content";
    press(Qt::Key_Escape);
    EXPECT_TRUE(opened.hasEnded());
}

TEST_P(RouteKeysTest, EnterConfirmsFromEveryPlaceButWhereAControlTakesItItself)
{
    enum class After { confirmed, dismissed, newLine };
    struct Case {
        const char *where;
        // Takes the form as an argument because each case opens a new one, so the widget cannot be
        // named in advance.
        std::function<QWidget *(Form &)> focus;
        After after;
    };
    const Case cases[] = {
        {"the one-line field", [](Form &form) { return form.m_name; }, After::confirmed},
        {"the frame", [](Form &form) { return layerOf(form); }, After::confirmed},
        {"the note of many lines", [](Form &form) { return form.m_note; }, After::newLine},
        {"another button, which presses itself", [](Form &form) { return form.m_cancel; }, After::dismissed},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(each.where);
        const test::Awaited<QString> opened = open();
        // Gives the confirmed cases a text to recognise, so their outcome cannot be confused with
        // that of a dismissal.
        m_form->m_name->setText(u"산책"_s);
        QWidget *focus = each.focus(*m_form);
        ASSERT_NE(focus, nullptr);
        focus->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Return);
        switch (each.after) {
        case After::confirmed:
            ASSERT_TRUE(opened.hasEnded());
            EXPECT_EQ(opened.value(), u"산책"_s);
            break;
        case After::dismissed:
            ASSERT_TRUE(opened.hasEnded());
            EXPECT_EQ(opened.value(), std::nullopt);
            break;
        case After::newLine:
            ASSERT_FALSE(opened.hasEnded());
            // The note was empty, so a single line break shows that Enter reached it exactly once
            // and was taken there.
            EXPECT_EQ(m_form->m_note->toPlainText(), u"\n"_s);
            // The route is still open in this case alone, so it has to be closed before the next
            // turn opens its own.
            press(Qt::Key_Escape);
            break;
        }
    }
}

TEST_P(RouteKeysTest, EnterDoesNothingWhileTheConfirmingButtonIsOffOrWhileAKoreanSyllableIsCommitted)
{
    const test::Awaited<QString> opened = open();
    // With its button disabled, Enter must not close the route by another way either.
    m_form->m_confirm->setEnabled(false);
    press(Qt::Key_Return);
    EXPECT_FALSE(opened.hasEnded());
    m_form->m_confirm->setEnabled(true);

    // Text still being composed is not part of the field's text. The commit below replaces it, so
    // the field ends up with "산" alone.
    QInputMethodEvent composing(u"ㅅ"_s, {});
    QCoreApplication::sendEvent(m_form->m_name, &composing);
    QInputMethodEvent committed;
    committed.setCommitString(u"산"_s);
    QCoreApplication::sendEvent(m_form->m_name, &committed);
    // Sent directly and not through press(), so that it is checked before the event loop runs. Up
    // to then an Enter belongs to the commit just made; after settleEvents() the next one confirms
    // as usual.
    QTest::keyClick(m_form->m_name, Qt::Key_Return);
    EXPECT_FALSE(opened.hasEnded()) << "that Enter finished the typing";
    test::settleEvents();
    press(Qt::Key_Return);
    ASSERT_TRUE(opened.hasEnded());
    EXPECT_EQ(opened.value(), u"산"_s);
}

TEST_P(RouteKeysTest, AFieldThatLetsGoOfTheFocusLeavesItWithTheRouteSoEscapeStillCloses)
{
    const test::Awaited<QString> opened = open();
    // On its own, clearFocus() would leave the window without a focused widget. The route has to
    // take the focus back, or Escape would have no widget inside it to go to.
    m_form->m_name->clearFocus();
    test::settleEvents();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(qobject_cast<ModalLayer *>(QApplication::focusWidget()) != nullptr);
    press(Qt::Key_Escape);
    EXPECT_TRUE(opened.hasEnded());
}

TEST_P(RouteKeysTest, ClosingGivesTheFocusBackAsItWasElseToThePageNeverToItsFirstControl)
{
    const ToolTips tips;
    // No case expects the focus here. As the first control of the page, this is where a focus
    // passed along the tab order could wrongly end up.
    auto *first = new TextButton(u"메뉴 접기"_s, &AppColorScheme::primary, m_page);
    auto *field = new QLineEdit(m_page);
    auto *button = new TextButton(u"새 일정"_s, &AppColorScheme::primary, m_page);
    first->setToolTip(u"메뉴 접기"_s);
    button->setToolTip(u"새 일정"_s);
    field->move(0, 60);
    button->move(0, 120);
    // The page is already visible, and Qt leaves children added to a visible parent hidden until
    // they are shown.
    for (QWidget *part : {static_cast<QWidget *>(first), static_cast<QWidget *>(field), static_cast<QWidget *>(button)})
        part->show();

    struct Case {
        const char *before;
        QWidget *focused;
        Qt::FocusReason reason;
        // What happens to it while the sheet or dialog is open.
        std::function<void()> meanwhile;
        QWidget *after;
        bool ring;
    };
    // Focus goes back along with its reason: a button reached by Tab shows its ring again, a field
    // that was clicked into shows none. If nothing had the focus, or its holder can no longer take
    // it, the page itself receives it without a ring.
    const Case cases[] = {
        {"a button the keyboard had reached", button, Qt::TabFocusReason, {}, button, true},
        {"a field clicked into", field, Qt::MouseFocusReason, {}, field, false},
        {"nothing", nullptr, Qt::OtherFocusReason, {}, m_page, false},
        {"a button disabled meanwhile", button, Qt::TabFocusReason, [button] { button->setEnabled(false); }, m_page,
         false},
        {"a button hidden meanwhile", button, Qt::TabFocusReason, [button] { button->hide(); }, m_page, false},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(each.before);
        // The last two cases leave the button disabled or hidden, so each turn first undoes that.
        button->setEnabled(true);
        button->show();
        // Drops the focus left over from the turn before, as the case "nothing" has to start
        // without it.
        if (QWidget *focused = QApplication::focusWidget())
            focused->clearFocus();
        if (each.focused != nullptr)
            each.focused->setFocus(each.reason);
        test::settleEvents();
        const test::Awaited<QString> opened = open();
        // An empty std::function tests false, and calling one would throw, so cases with nothing
        // to do in between are skipped here.
        if (each.meanwhile)
            each.meanwhile();
        m_form->m_name->setText(u"산책"_s);
        press(Qt::Key_Return);
        ASSERT_TRUE(opened.hasEnded());
        test::settleEvents();
        EXPECT_EQ(QApplication::focusWidget(), each.after);
        EXPECT_EQ(showsFocusRing(*each.after), each.ring);
        EXPECT_EQ(tips.shown(), nullptr) << "focus given back brings no tooltip";
    }
}

INSTANTIATE_TEST_SUITE_P(SheetsAndDialogs, RouteKeysTest, ::testing::Values(Kind::sheet, Kind::dialog),
                         [](const ::testing::TestParamInfo<Kind> &param) {
                             // Names the two runs, so a failure reads as sheet or dialog and not
                             // as an index.
                             return param.param == Kind::sheet ? "sheet" : "dialog";
                         });

// A page with a back button first and a field under it.
class FormPage : public Page
{
public:
    explicit FormPage(bool focusField)
        : Page(u"양식"_s), m_back(new TextButton(u"뒤로"_s, &AppColorScheme::primary)), m_field(new QLineEdit)
    {
        if (focusField)
            setOpeningFocus(m_field);
        auto *column = new QVBoxLayout(body());
        column->addWidget(m_back);
        column->addWidget(m_field);
    }

    TextButton *m_back;
    QLineEdit *m_field;
};

class PageKeysTest : public test::ToolkitTest
{
protected:
    // Drops the awaited outcome, as these tests look only at the focus. The returned pointer is
    // good until the page is popped or replaced.
    FormPage *push(bool focusField)
    {
        FormPage *shown = nullptr;
        (void)pushPage(m_page, [&shown, focusField] { return shown = new FormPage(focusField); });
        test::settleEvents();
        return shown;
    }
};

TEST_F(PageKeysTest, APageOpensOnItsMarkedFieldOrOnItselfAndNeverRingsAControlOfItsOwn)
{
    auto *opener = new TextButton(u"열기"_s, &AppColorScheme::primary, m_page);
    opener->show();
    // The Tab reason matters: it is why the ring is expected again once the page above has gone.
    opener->setFocus(Qt::TabFocusReason);

    FormPage *withField = push(true);
    EXPECT_EQ(QApplication::focusWidget(), withField->m_field);
    Navigator::of(withField)->maybePop();
    test::settleEvents();
    EXPECT_EQ(QApplication::focusWidget(), opener);
    EXPECT_TRUE(showsFocusRing(*opener)) << "the keyboard had put it there";

    FormPage *plain = push(false);
    EXPECT_EQ(QApplication::focusWidget(), plain);
    EXPECT_FALSE(plain->m_back->hasFocus()) << "not the back button, as if Tab had been pressed";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), plain->m_back);

    // A replacing page picks its opening focus just as a pushed one does. plain must not be used
    // after this, as its route has ended.
    FormPage *replaced = nullptr;
    (void)replacePage(plain, [&replaced] { return replaced = new FormPage(true); });
    test::settleEvents();
    EXPECT_EQ(QApplication::focusWidget(), replaced->m_field);
}

} // namespace
} // namespace velto
