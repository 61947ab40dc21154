#include "providers/shell/shell_providers.h"
#include "providers/shell/tour_providers.h"
#include "screens/shell/bottom_bar.h"
#include "screens/shell/home_shell.h"
#include "screens/shell/home_sidebar.h"
#include "screens/shell/tour_overlay.h"
#include "support/gui/local_store_fixture.h"
#include "support/gui/render_look.h"
#include "support/memory_tour_prefs.h"
#include "widgets/desktop/focus_ring.h"
#include "widgets/desktop/tool_tips.h"
#include "widgets/frame/open_route.h"
#include "widgets/frame/page.h"
#include "widgets/tour/tour_card.h"
#include "widgets/tour/tour_geometry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace velto {
namespace {

// The home shell of local-only use over the program's own store, its tours on virtual time.
class ShellTourTest : public test::LocalStoreScreenTest
{
protected:
    void SetUp() override
    {
        LocalStoreScreenTest::SetUp();
        makeContainer({state::overrideWith(tourPrefsProvider,
                                           [this](state::Ref &) -> std::shared_ptr<TourPrefs> { return m_prefs; })});
    }

    HomeShell *openShell(QSize size = kWideWindow)
    {
        m_shell = show(new HomeShell(container()), size);
        return m_shell;
    }

    [[nodiscard]] TourState tour() const { return container().read(tourControllerProvider); }
    void request(NavTab tab)
    {
        container().notifier(navTabRequestProvider).request(tab);
        settle();
    }

    std::shared_ptr<test::MemoryTourPrefs> m_prefs = std::make_shared<test::MemoryTourPrefs>();
    HomeShell *m_shell = nullptr;
};

TEST_F(ShellTourTest, TheCalendarTourStartsSixHundredMillisecondsAfterTheShellIsShown)
{
    openShell();
    advance(599ms);
    EXPECT_FALSE(tour().active());
    advance(1ms);
    ASSERT_TRUE(tour().active());
    EXPECT_EQ(tour().screen, u"calendar"_s);
    // Without friends the free-day button and the friend row are not on screen.
    EXPECT_EQ(tourStepIds(tour().steps), (QStringList{u"calendar.new"_s, u"calendar.today"_s, u"calendar.grid"_s,
                                                      u"calendar.memoDay"_s, u"calendar.dayList"_s, u"shell.menu"_s}));
    const TourOverlay *overlay = m_shell->tourOverlay();
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->geometry(), m_shell->rect());
    const QWidget *button = find(u"calendar.new"_s);
    const QRectF box(QPointF(overlay->mapFromGlobal(button->mapToGlobal(QPoint()))), QSizeF(button->size()));
    EXPECT_EQ(overlay->target(), tourGeometry::hole(box, QSizeF(overlay->size())));
}

TEST_F(ShellTourTest, EachSchedulingReplacesTheLastAndTheTabMustStillBeShown)
{
    openShell();
    advance(300ms);
    request(NavTab::friends);
    advance(300ms);
    request(NavTab::calendar);
    advance(599ms);
    EXPECT_FALSE(tour().active()) << "scheduled again from the switch back";
    advance(1ms);
    EXPECT_TRUE(tour().active());
}

TEST_F(ShellTourTest, LeavingTheTabEndsTheTourUnmarkedAndTheSameTabDoesNothing)
{
    openShell();
    advance(600ms);
    ASSERT_TRUE(tour().active());
    request(NavTab::calendar);
    EXPECT_TRUE(tour().active()) << "the selected tab again changes nothing";
    request(NavTab::settings);
    EXPECT_FALSE(tour().active());
    EXPECT_TRUE(m_shell->tourOverlay()->isHidden());
    EXPECT_TRUE(m_prefs->stored.isEmpty());
    request(NavTab::calendar);
    advance(600ms);
    EXPECT_EQ(tour().index, 0) << "from its first step again";
}

TEST_F(ShellTourTest, NoTourStartsUnderAPageOrDialog)
{
    openShell();
    (void)pushPage(m_shell->tabScreen(), [] { return new Page(u"위"_s); });
    advance(600ms);
    EXPECT_FALSE(tour().active());
}

TEST_F(ShellTourTest, TheNarrowShellPointsAtTheBottomBarForItsMenu)
{
    openShell(kNarrowWindow);
    advance(600ms);
    ASSERT_TRUE(tour().active());
    EXPECT_TRUE(tourStepIds(tour().steps).contains(u"shell.menu"_s));
    container().notifier(tourControllerProvider).setState(tour().at(static_cast<int>(tour().steps.size()) - 1));
    settle();
    const QRectF bar(QPointF(m_shell->bottomBar()->pos()), QSizeF(m_shell->bottomBar()->size()));
    EXPECT_EQ(m_shell->tourOverlay()->target(), tourGeometry::hole(bar, QSizeF(m_shell->size())));
    EXPECT_LE(m_shell->tourOverlay()->card()->geometry().bottom(), m_shell->bottomBar()->y()) << "above the bar";
}

TEST_F(ShellTourTest, TheWideShellsMenuStepLeavesTheSideBarsEntriesInSight)
{
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const test::RenderLook look{kWideWindow, dark};
        m_shell = show(new HomeShell(container()), look.size, look.theme());
        advance(600ms);
        ASSERT_TRUE(tour().active());
        container().notifier(tourControllerProvider).setState(tour().at(static_cast<int>(tour().steps.size()) - 1));
        settle();
        ASSERT_EQ(tour().step()->id, u"shell.menu"_s);
        const QRect card = m_shell->tourOverlay()->card()->geometry();
        ASSERT_TRUE(m_shell->tourOverlay()->card()->isVisible());
        const QList<QWidget *> entries = m_shell->sidebar()->findChildren<QWidget *>(
            QRegularExpression(u"^sidebar-(item-.*|capture|collapse|expand)$"_s));
        ASSERT_FALSE(entries.isEmpty());
        for (const QWidget *entry : entries) {
            const QRect place(m_shell->tourOverlay()->mapFromGlobal(entry->mapToGlobal(QPoint())), entry->size());
            EXPECT_FALSE(card.intersects(place)) << entry->objectName().toStdString();
        }
        render(u"tour-calendar-menu-beside-side-bar"_s + look.suffix());
        container().notifier(tourControllerProvider).dismiss();
        settle();
    }
}

TEST_F(ShellTourTest, ANewShellDropsATourLeftByTheOneBefore)
{
    openShell();
    advance(600ms);
    ASSERT_TRUE(tour().active());
    openShell();
    EXPECT_FALSE(tour().active());
}

TEST_F(ShellTourTest, AfterATourEndedWithEscapeTheKeysStayWithTheTabAlsoOnceASheetHasClosed)
{
    const ToolTips tips;
    const auto pressKey = [this](int key) {
        // As the window system does: to the focus widget, else to the window.
        QWidget *target = QApplication::focusWidget();
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target != nullptr ? target : m_window.get(), &event);
        settle();
    };
    openShell();
    const QWidget *collapse = find(u"sidebar-collapse"_s);
    ASSERT_NE(collapse, nullptr);
    // Where the window put the keys as it came up; the tab's own place when nowhere.
    QWidget *before = QApplication::focusWidget();
    ASSERT_NE(before, collapse);
    if (before == nullptr)
        before = m_shell->tabScreen();
    advance(600ms);
    ASSERT_TRUE(tour().active());
    pressKey(Qt::Key_Escape);
    ASSERT_FALSE(tour().active());
    EXPECT_EQ(QApplication::focusWidget(), before) << "where it was, not on the window's first control";
    EXPECT_FALSE(showsFocusRing(*before)) << "the keyboard had not put it there";
    EXPECT_EQ(tips.shown(), nullptr);

    // "새 일정" with the pointer, a title and Enter: the editor saves and closes.
    tap(u"calendar.new"_s);
    auto *title = find<QLineEdit>(u"editor-title"_s);
    ASSERT_NE(title, nullptr);
    title->setText(u"수영"_s);
    pressKey(Qt::Key_Return);
    ASSERT_TRUE(settleUntil([this] { return !has(u"editor-title"_s); }));
    EXPECT_EQ(QApplication::focusWidget(), before);
    EXPECT_FALSE(collapse->hasFocus());
    EXPECT_EQ(tips.shown(), nullptr);
}

class ShellTourRender : public ShellTourTest, public ::testing::WithParamInterface<test::RenderLook>
{
};

TEST_P(ShellTourRender, EveryStepOfTheCalendarTour)
{
    m_look = themeFor(GetParam());
    openShell(GetParam().size);
    advance(600ms);
    ASSERT_TRUE(tour().active());
    TourController &controller = container().notifier(tourControllerProvider);
    for (int i = 0; tour().active(); ++i) {
        const QString id = tour().step()->id;
        const QRect card = m_shell->tourOverlay()->card()->geometry();
        EXPECT_TRUE(m_shell->rect().contains(card)) << id.toStdString();
        EXPECT_TRUE(m_shell->tourOverlay()->target().has_value()) << id.toStdString();
        (void)render(u"tour-calendar-%1-%2%3"_s.arg(i + 1).arg(id, GetParam().suffix()));
        controller.next();
        settle();
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, ShellTourRender, test::everyRenderLook());

} // namespace
} // namespace velto
