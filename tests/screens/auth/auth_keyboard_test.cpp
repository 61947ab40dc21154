/*
 * Puts the signed-out pages and the birthday dialog on screen, moves the focus and presses keys,
 * then checks where the focus lands and what the key did. The page tests push onto m_page and
 * settle the events before they look at anything; the two that loop over several pages pop each
 * one before the next. The tests about scrolling shrink the window first, so that the content does
 * not fit. All of them read the application's focus, which needs the fixture's window to be the
 * active one.
 */
#include "screens/auth/birthday_dialog.h"
#include "screens/auth/email_sign_in_screen.h"
#include "screens/auth/sign_up_screen.h"
#include "screens/auth/terms_screen.h"
#include "state/container.h"
#include "support/gui/awaited.h"
#include "support/gui/keyboard_walk.h"
#include "support/gui/toolkit_fixture.h"
#include "support/temp_app_data.h"
#include "widgets/auth/auth_field.h"
#include "widgets/frame/modal_layer.h"
#include "widgets/frame/open_route.h"
#include "widgets/scroll/scroll_pane.h"

#include <QScrollArea>
#include <QScrollBar>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// The signed-out pages and the birthday dialog as the keyboard meets them: where the focus is when
// they open, the round of Tab stops and what each shows, Enter and Escape.
class AuthKeyboard : public test::ToolkitTest
{
protected:
    AuthKeyboard()
    {
        // Qt reports no focus widget while none of the program's windows is active, so the checks
        // below would fail for that reason alone. The wait is an EXPECT because a fatal assertion
        // cannot be used in a constructor.
        m_window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    }

    // Declared before the container, so it is destroyed after it: the container never outlives its
    // data folder.
    test::TempAppData m_data;
    state::Container m_container;
};

TEST_F(AuthKeyboard, EachPageOpensWhereTypingStartsAndEveryTabStopIsAControlThatShowsIt)
{
    struct Case {
        const char *page;
        std::function<QWidget *(state::Container &)> make;
        QString first;
        // The stops that follow the first, in order.
        QStringList next;
    };
    const Case cases[] = {
        {"e-mail sign-in",
         [](state::Container &c) { return new EmailSignInScreen(c, {}); },
         u"auth-email"_s,
         {u"auth-password"_s}},
        {"e-mail sign-in from the confirmation page",
         [](state::Container &c) { return new EmailSignInScreen(c, u"me@example.com"_s); },
         u"auth-password"_s,
         {}},
        {"sign-up", [](state::Container &c) { return new SignUpScreen(c); }, u"auth-nickname"_s, {u"auth-birthday"_s}},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(each.page);
        // The page is made inside the builder, so the lambda hands its pointer out through this
        // variable. It is needed later to find the page's navigator.
        QWidget *shown = nullptr;
        (void)pushPage(m_page, [&] { return shown = each.make(m_container); });
        test::settleEvents();
        EXPECT_EQ(test::focusedKey(), each.first);
        // The round begins with the stop after the focused one, which is why next leaves out the
        // first field.
        const std::vector<QWidget *> stops = test::tabRound();
        ASSERT_FALSE(stops.empty());
        // An empty next checks nothing here. A round shorter than next throws from at() and fails
        // the test.
        for (int index = 0; index < each.next.size(); ++index)
            EXPECT_EQ(test::keyOf(stops.at(static_cast<std::size_t>(index))), each.next.at(index)) << index;
        for (QWidget *stop : stops) {
            SCOPED_TRACE(stop->metaObject()->className());
            EXPECT_TRUE(test::isControl(stop)) << "no hidden stop that swallows typing";
            stop->setFocus(Qt::TabFocusReason);
            test::settleEvents();
            EXPECT_GE(test::focusContrast(m_window.get(), stop), test::plainFocusContrast)
                << stop->objectName().toStdString();
        }
        // Pops the page so that the next case starts from the same m_page.
        Navigator::of(shown)->maybePop();
        test::settleEvents();
    }
}

TEST_F(AuthKeyboard, AFieldTheKeyboardReachesStandsClearOfTheFooter)
{
    m_window->resize(400, 560);
    (void)pushPage(m_page, [this] { return new SignUpScreen(m_container); });
    test::settleEvents();
    // Enter from the password moves on to its confirmation, which lay below the view.
    test::findByKey<AuthField>(m_window.get(), u"auth-password"_s)->setFocus(Qt::TabFocusReason);
    test::pressKey(Qt::Key_Return);
    auto *confirmation = test::findByKey<AuthField>(m_window.get(), u"auth-password-confirm"_s);
    ASSERT_EQ(test::focusedKey(), u"auth-password-confirm"_s);
    QScrollArea *form = nullptr;
    // Climbs from the field to the nearest scroll area around it and stops there, or at null when
    // there is none.
    for (QWidget *outer = confirmation->parentWidget(); outer != nullptr && form == nullptr;
         outer = outer->parentWidget())
        form = qobject_cast<QScrollArea *>(outer);
    ASSERT_NE(form, nullptr);
    // The field's rectangle in viewport coordinates: a field scrolled past the top gets a negative
    // y, one too low ends beyond the viewport's height, and contains() refuses both.
    const QRect shown(confirmation->mapTo(form->viewport(), QPoint(0, 0)), confirmation->size());
    EXPECT_TRUE(form->viewport()->rect().contains(shown)) << "wholly in view, not half under the footer";
}

TEST_F(AuthKeyboard, TheLegalTextsAreReadByTheKeysAlone)
{
    m_window->resize(400, 560);
    for (const TermsKind kind : {TermsKind::service, TermsKind::privacy}) {
        SCOPED_TRACE(kind == TermsKind::service ? "terms" : "privacy");
        QWidget *shown = nullptr;
        (void)pushPage(m_page, [&] { return shown = new TermsScreen(kind); });
        test::settleEvents();
        auto *text = shown->findChild<ScrollPane *>();
        ASSERT_NE(text, nullptr);
        const QScrollBar *bar = text->verticalScrollBar();
        // With a maximum below one page, Page Down would stop at the maximum and the next check
        // could not hold: a page step of 400 and a maximum of 300 would give 300.
        ASSERT_GT(bar->maximum(), bar->pageStep()) << "longer than the window";
        EXPECT_EQ(QApplication::focusWidget(), text) << "opened to be read";
        test::pressKey(Qt::Key_PageDown);
        EXPECT_EQ(bar->value(), bar->pageStep());
        test::pressKey(Qt::Key_End);
        EXPECT_EQ(bar->value(), bar->maximum());
        test::pressKey(Qt::Key_Home);
        EXPECT_EQ(bar->value(), 0);

        // Tab goes round the back button and the text, and the text shows where the keyboard is.
        const std::vector<QWidget *> stops = test::tabRound();
        ASSERT_EQ(stops.size(), 2U);
        EXPECT_EQ(test::keyOf(stops.front()), u"auth-back"_s);
        EXPECT_EQ(stops.back(), text);
        EXPECT_TRUE(test::isControl(text));
        EXPECT_GE(test::focusContrast(m_window.get(), text), test::plainFocusContrast);
        // Home left the bar at 0, so one Down gives exactly one single step. This also needs the
        // Tab round to have ended on the text without scrolling it.
        test::pressKey(Qt::Key_Down);
        EXPECT_EQ(bar->value(), bar->singleStep());
        Navigator::of(shown)->maybePop();
        test::settleEvents();
    }
}

TEST_F(AuthKeyboard, TheBirthdayDialogConfirmsWithEnterAndGoesWithEscape)
{
    struct Case {
        const char *key;
        Qt::Key press;
        bool picked;
    };
    for (const Case &each : {Case{"Enter", Qt::Key_Return, true}, Case{"Escape", Qt::Key_Escape, false}}) {
        SCOPED_TRACE(each.key);
        test::Awaited<BirthdayPick> pick(showBirthdayPicker(m_page, Birthday{.month = 5, .day = 8}));
        test::settleEvents();
        // The layer itself has the focus when the dialog opens, not one of the dialog's buttons or
        // lists.
        EXPECT_TRUE(qobject_cast<ModalLayer *>(QApplication::focusWidget()) != nullptr);
        test::pressKey(each.press);
        ASSERT_TRUE(pick.hasEnded());
        // Enter answers with the date the dialog was opened with, 8 May, untouched; Escape ends
        // the wait with no pick at all.
        EXPECT_EQ(pick.value().has_value(), each.picked);
        if (each.picked) {
            EXPECT_EQ(pick.value()->birthday, (Birthday{.month = 5, .day = 8}));
        }
    }
}

} // namespace
} // namespace velto
