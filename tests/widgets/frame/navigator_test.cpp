/*
 * Drives a shown Navigator through pushing, replacing and going back, and checks the stack depth,
 * what is visible and what the opener receives. A page ends either closed with a value or
 * dismissed with std::nullopt, and test::Awaited records which. The depth changes at once, but the
 * opener is resumed from the event loop, so the tests call test::settleEvents() before they expect
 * an outcome. Tests that depend on the focused widget first wait for their window to become
 * active.
 */
#include "support/gui/awaited.h"
#include "support/settle.h"
#include "widgets/frame/navigator.h"
#include "widgets/frame/open_route.h"
#include "widgets/frame/page.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// A page that knows how to end its route with a number.
class NumberPage : public Page
{
public:
    explicit NumberPage(RouteResult<int> result) : Page(u"숫자"_s), m_result(result) {}
    void choose(int number) { m_result.close(number); }

private:
    RouteResult<int> m_result;
};

// A control that takes Escape for itself, as an open list does.
class EscapeTaker : public QWidget
{
public:
    EscapeTaker() { setFocusPolicy(Qt::StrongFocus); }

    int taken = 0;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() != Qt::Key_Escape) {
            // The base class ignores the key, so Qt offers it to the parent widgets; Alt+Left
            // therefore still travels up from this control.
            QWidget::keyPressEvent(event);
            return;
        }
        ++taken;
        // An accepted key event is not passed on to the parent, which keeps this Escape away from
        // the page.
        event->accept();
    }
};

// A page with what may hold the keyboard when a back key comes: a scroll area, which takes the
// arrows, a field, and a control that takes Escape.
class KeysPage : public Page
{
public:
    KeysPage() : Page(u"키"_s)
    {
        auto *tall = new QWidget;
        // Larger than the 400 by 600 window in both directions, so the area has room to scroll and
        // a use for the arrow keys.
        tall->setMinimumSize(2000, 2000);
        scroll->setWidget(tall);
        scroll->setFocusPolicy(Qt::StrongFocus);
        auto *column = new QVBoxLayout(body());
        column->addWidget(scroll);
        column->addWidget(field);
        column->addWidget(taker);
    }

    // These initialisers run before the constructor body, which puts the three widgets into the
    // layout; the layout then gives them the body as parent.
    QScrollArea *scroll = new QScrollArea;
    QLineEdit *field = new QLineEdit;
    EscapeTaker *taker = new EscapeTaker;
};

struct BackKey {
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
// The order matters: one test takes entry 0 by index and needs it to be Escape.
const BackKey kBackKeys[] = {{"Escape", Qt::Key_Escape, Qt::NoModifier}, {"Alt+Left", Qt::Key_Left, Qt::AltModifier}};

// Presses the key where the keyboard is, as a person does.
void press(const BackKey &back)
{
    // A failed ASSERT_NE leaves only this helper, not the calling test, so the checks after the
    // call still run.
    QWidget *const focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyClick(focused, back.key, back.modifiers);
    test::settleEvents();
}

class NavigatorTest : public ::testing::Test
{
protected:
    NavigatorTest()
    {
        m_window.resize(400, 600);
        m_window.show();
        test::settleEvents();
    }

    // The builder runs before pushPage returns, so shown is set as soon as this function is done.
    // It is a QPointer, which turns null when the page is deleted and so lets a test tell a
    // destroyed page from a hidden one.
    [[nodiscard]] test::Awaited<int> pushNumberPage(QPointer<NumberPage> &shown)
    {
        return test::Awaited<int>(pushPage<int>(m_first, [&shown](RouteResult<int> result) {
            shown = new NumberPage(result);
            return shown.data();
        }));
    }

    // Must stay declared before m_window, whose initialiser takes this pointer: members are built
    // in the order of their declaration.
    QWidget *m_first = new Page(u"처음"_s);
    Navigator m_window{m_first};
};

TEST_F(NavigatorTest, APushedPageCoversTheOneUnderItWhichKeepsItsState)
{
    QPointer<NumberPage> page;
    const test::Awaited<int> chosen = pushNumberPage(page);
    test::settleEvents();
    NumberPage *const shown = page.data();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(m_window.depth(), 2);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_FALSE(m_first->isVisible()) << "hidden, not gone";
    EXPECT_EQ(shown->geometry(), m_window.rect());
    EXPECT_FALSE(chosen.hasEnded());

    shown->choose(7);
    EXPECT_FALSE(chosen.hasEnded()) << "the opener goes on after the click, not inside it";
    test::settleEvents();
    ASSERT_TRUE(chosen.hasEnded());
    EXPECT_EQ(chosen.value(), 7);
    // The page is deleted by now, so the raw pointer shown must not be used from here on.
    EXPECT_TRUE(page.isNull());
    EXPECT_TRUE(m_first->isVisible());
    EXPECT_EQ(m_window.depth(), 1);
}

TEST_F(NavigatorTest, GoingBackEndsAPageWithoutAValueButNeverTheFirst)
{
    QPointer<NumberPage> page;
    const test::Awaited<int> chosen = pushNumberPage(page);
    // Returns true because a page was taken off; on the first page below, the same call returns
    // false and changes nothing.
    EXPECT_TRUE(m_window.maybePop());
    test::settleEvents();
    ASSERT_TRUE(chosen.hasEnded());
    EXPECT_EQ(chosen.value(), std::nullopt);

    EXPECT_FALSE(m_window.canPop());
    EXPECT_FALSE(m_window.maybePop());
    EXPECT_EQ(m_window.depth(), 1);
    EXPECT_TRUE(m_first->isVisible());
}

TEST_F(NavigatorTest, ACloseGuardRefusesADismissalButNotAValue)
{
    QPointer<NumberPage> page;
    const test::Awaited<int> chosen = pushNumberPage(page);
    NumberPage *const shown = page.data();
    ASSERT_NE(shown, nullptr);
    bool allowed = false;
    // allowed stays false through the whole test, so the guard refuses each time it is asked.
    // maybePop() and dismiss() then both return false and leave the route open, while close(3)
    // through choose() ends it all the same.
    Route::of(shown)->setCloseGuard([&allowed] { return allowed; });
    EXPECT_FALSE(m_window.maybePop());
    EXPECT_FALSE(Route::of(shown)->dismiss());
    test::settleEvents();
    EXPECT_FALSE(chosen.hasEnded());

    shown->choose(3);
    test::settleEvents();
    ASSERT_TRUE(chosen.hasEnded());
    EXPECT_EQ(chosen.value(), 3);
}

TEST_F(NavigatorTest, ARouteWithoutAValueOfItsOwnThatIsClosedEndsWithNoResultNotNothing)
{
    // Keeps the handle that the builder receives, so the route can be closed from outside its
    // page. Closing yields NoResult{} and dismissing yields std::nullopt, so an opener can tell
    // the two apart even when there is no data to return.
    std::optional<RouteResult<NoResult>> closer;
    const test::Awaited<NoResult> shown(pushPage(m_first, [&closer](RouteResult<NoResult> result) {
        closer = result;
        return new Page;
    }));
    closer->close(NoResult{});
    test::settleEvents();
    ASSERT_TRUE(shown.hasEnded());
    EXPECT_EQ(shown.value(), NoResult{}) << "closed, not dismissed";
}

TEST_F(NavigatorTest, AReplacedPageEndsWithoutAValueAndTheNewOneTakesItsPlace)
{
    QPointer<NumberPage> first;
    const test::Awaited<int> firstChosen = pushNumberPage(first);
    QPointer<NumberPage> second;
    const test::Awaited<int> secondChosen(replacePage<int>(first, [&second](RouteResult<int> result) {
        second = new NumberPage(result);
        return second.data();
    }));
    test::settleEvents();
    ASSERT_TRUE(firstChosen.hasEnded());
    EXPECT_EQ(firstChosen.value(), std::nullopt);
    EXPECT_TRUE(first.isNull());
    // Still 2, the first page and the replacement; a push on top of the old page would have given
    // 3.
    EXPECT_EQ(m_window.depth(), 2);
    NumberPage *const next = second.data();
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->isVisible());

    next->choose(5);
    test::settleEvents();
    EXPECT_EQ(secondChosen.value(), 5);
}

TEST_F(NavigatorTest, RoutesThatGoWithTheirNavigatorEndWithoutAValue)
{
    auto navigator = std::make_unique<Navigator>(new Page);
    // A builder may also take no RouteResult, for a page that has no need to close itself.
    const test::Awaited<NoResult> shown(pushPage(navigator->firstPage(), [] { return new Page; }));
    // Destroys the navigator while a route is open. Its opener must still be resumed, or a
    // coroutine waiting for the page would hang for ever.
    navigator.reset();
    test::settleEvents();
    ASSERT_TRUE(shown.hasEnded());
    EXPECT_EQ(shown.value(), std::nullopt);
}

TEST_F(NavigatorTest, ThePointersBackButtonAndAltLeftGoBack)
{
    QPointer<NumberPage> page;
    const test::Awaited<int> first = pushNumberPage(page);
    // The depth falls while the click is being handled, so no settleEvents() is needed before the
    // next check.
    QTest::mouseClick(page, Qt::BackButton);
    EXPECT_EQ(m_window.depth(), 1);

    const test::Awaited<int> second = pushNumberPage(page);
    // The key is sent to the named widget whatever has the focus, so this test does not wait for
    // an active window.
    QTest::keyClick(page, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(m_window.depth(), 1);
    QTest::keyClick(m_first, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(m_window.depth(), 1) << "the first page stays";
}

TEST_F(NavigatorTest, EscapeAndAltLeftGoBackAPageWhereverItsKeyboardIs)
{
    m_window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    struct Holder {
        const char *name;
        // A function rather than a widget, because each turn builds a new KeysPage and the target
        // has to be looked up in that one.
        QWidget *(*of)(KeysPage &page);
    };
    const Holder holders[] = {
        {"the page", [](KeysPage &page) -> QWidget * { return &page; }},
        {"a scroll area", [](KeysPage &page) -> QWidget * { return page.scroll; }},
        {"a field", [](KeysPage &page) -> QWidget * { return page.field; }},
    };
    // Two keys on three holders make six turns. Each must bring the depth back to 1, as the next
    // turn counts from there.
    for (const BackKey &back : kBackKeys) {
        for (const Holder &holder : holders) {
            SCOPED_TRACE(std::string(back.name) + " on " + holder.name);
            QPointer<KeysPage> page;
            const test::Awaited<NoResult> shown(pushPage(m_first, [&page] { return page = new KeysPage; }));
            test::settleEvents();
            // Comes after settleEvents(), when the new page has already taken its opening focus,
            // so that the choice made here is the last one.
            holder.of(*page)->setFocus(Qt::OtherFocusReason);
            press(back);
            EXPECT_EQ(m_window.depth(), 1);
            ASSERT_TRUE(shown.hasEnded());
            EXPECT_EQ(shown.value(), std::nullopt) << "dismissed, as the back arrow does";
        }
    }
}

TEST_F(NavigatorTest, TheBackKeysKeepTheFirstPageAGuardedPageAndAControlsOwnEscape)
{
    m_window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    for (const BackKey &back : kBackKeys) {
        SCOPED_TRACE(back.name);
        // With only the first page on the stack, the key must change neither the depth nor what is
        // visible.
        m_first->setFocus(Qt::OtherFocusReason);
        press(back);
        EXPECT_EQ(m_window.depth(), 1);
        EXPECT_TRUE(m_first->isVisible());

        QPointer<KeysPage> page;
        const test::Awaited<NoResult> shown(pushPage(m_first, [&page] { return page = new KeysPage; }));
        test::settleEvents();
        // The guard reads this variable by reference. The first press finds false and the depth
        // stays 2; the second finds true and it drops to 1. The page is gone before the variable's
        // scope ends.
        bool allowed = false;
        Route::of(page)->setCloseGuard([&allowed] { return allowed; });
        press(back);
        EXPECT_EQ(m_window.depth(), 2) << "its guard kept it";
        allowed = true;
        press(back);
        EXPECT_EQ(m_window.depth(), 1);
    }

    QPointer<KeysPage> page;
    const test::Awaited<NoResult> shown(pushPage(m_first, [&page] { return page = new KeysPage; }));
    test::settleEvents();
    page->taker->setFocus(Qt::OtherFocusReason);
    // Only Escape is tried here, as EscapeTaker passes other keys on. The count of 1 shows that
    // the control really received the key, so the depth of 2 is not due to a lost event.
    press(kBackKeys[0]);
    EXPECT_EQ(page->taker->taken, 1);
    EXPECT_EQ(m_window.depth(), 2) << "the control kept its Escape";
}

TEST_F(NavigatorTest, InATabTheBackKeysGoBackInTheTabAndStopAtItsFirstPage)
{
    auto *tabScreen = new Page;
    // Nests a second navigator in the body of the outer one's first page. Each has its own stack,
    // and a page pushed from tabScreen lands in the inner one, a page pushed from shell in the
    // outer one.
    auto *tab = new Navigator(tabScreen);
    auto *shell = new Page;
    (new QVBoxLayout(shell->body()))->addWidget(tab);
    Navigator window(shell);
    window.resize(400, 600);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (const BackKey &back : kBackKeys) {
        SCOPED_TRACE(back.name);
        // Both stacks now hold two pages, and the later push has the focus. The first press takes
        // the outer stack from 2 to 1 and leaves the tab at 2, the second takes the tab to 1, and
        // the third finds only first pages and changes nothing.
        const test::Awaited<NoResult> inTab(pushPage(tabScreen, [] { return new KeysPage; }));
        const test::Awaited<NoResult> overAll(pushPage(shell, [] { return new KeysPage; }));
        test::settleEvents();
        press(back);
        EXPECT_EQ(window.depth(), 1) << "the page over the whole window went first";
        EXPECT_EQ(tab->depth(), 2);
        // The page left in the tab is focused explicitly, so the next press starts inside the
        // inner navigator.
        tab->top()->view()->setFocus(Qt::OtherFocusReason);
        press(back);
        EXPECT_EQ(tab->depth(), 1);
        tabScreen->setFocus(Qt::OtherFocusReason);
        press(back);
        EXPECT_EQ(tab->depth(), 1);
        EXPECT_TRUE(tabScreen->isVisible()) << "the tab's first page stays";
    }
}

TEST_F(NavigatorTest, AWidgetIsInFrontUntilARouteCoversItHereOrAround)
{
    // A tab's own stack inside the window's.
    auto *tabScreen = new Page;
    auto *tab = new Navigator(tabScreen);
    auto *shell = new Page;
    auto *column = new QVBoxLayout(shell->body());
    column->addWidget(tab);
    Navigator window(shell);
    window.resize(400, 600);
    window.show();
    test::settleEvents();

    EXPECT_EQ(Navigator::of(tabScreen), tab);
    // of() gives the nearest navigator around a widget, rootOf() the outermost one.
    EXPECT_EQ(Navigator::rootOf(tabScreen), &window);
    EXPECT_EQ(Route::of(tabScreen)->navigator(), tab);
    EXPECT_TRUE(Navigator::isInFront(tabScreen));

    const test::Awaited<NoResult> inTab(pushPage(tabScreen, [] { return new Page; }));
    EXPECT_FALSE(Navigator::isInFront(tabScreen)) << "a page pushed in the tab";
    EXPECT_TRUE(Navigator::isInFront(tab->top()->content()));
    EXPECT_TRUE(shell->isVisible()) << "the tab's page covers the tab only";
    // Uncovers tabScreen within its tab again, so that the next false can come only from the route
    // around it.
    tab->maybePop();

    const test::Awaited<NoResult> overAll(pushPage(shell, [] { return new Page; }));
    EXPECT_FALSE(Navigator::isInFront(tabScreen)) << "a page over the whole window";
    // This is the fixture's own navigator, which has no other around it, so no route can cover it.
    EXPECT_TRUE(Navigator::isInFront(&m_window)) << "outside any navigator";
}

} // namespace
} // namespace velto
