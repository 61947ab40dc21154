/*
 * Drives a home shell through resizes, clicks and tab requests, and reads back its bars, its tab
 * screen and its stack of pages. The fixture opens the shell with openShell() and keeps the side
 * bar flag in memory past closeShells(), so a second shell can start from what the first one
 * saved. A tab changes either by a click on a bar or by a request put into navTabRequestProvider,
 * which the shell takes and clears. The bars are replaced when the width crosses 800 pixels, so a
 * bar or item fetched before such a resize must be fetched again, and events must settle before a
 * result is read.
 */
#include "providers/shell/shell_providers.h"
#include "screens/calendar/screen/calendar_screen.h"
#include "screens/placeholder/placeholder_screen.h"
#include "screens/settings/settings_screen.h"
#include "screens/shell/bottom_bar.h"
#include "screens/shell/bottom_item.h"
#include "screens/shell/capture_button.h"
#include "screens/shell/home_sidebar.h"
#include "screens/shell/sidebar_item.h"
#include "screens/shell/unread_badge.h"
#include "shell_fixture.h"
#include "support/gui/pointer.h"
#include "widgets/buttons/filled_button.h"
#include "widgets/buttons/icon_button.h"
#include "widgets/frame/navigator.h"
#include "widgets/frame/open_route.h"
#include "widgets/frame/page.h"
#include "widgets/page_top_bar.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// The search goes through the whole object tree and counts hidden screens too, so a screen left
// alive behind the shown one raises the number. A screen of a type not listed here would go
// uncounted.
[[nodiscard]] int screensAlive(const HomeShell &shell)
{
    return static_cast<int>(shell.findChildren<PlaceholderScreen *>().size() +
                            shell.findChildren<SettingsScreen *>().size() +
                            shell.findChildren<CalendarScreen *>().size());
}

[[nodiscard]] QString screenTitle(const HomeShell &shell)
{
    // A screen without a top bar gives an empty title, so the caller's comparison fails instead of
    // reading through null.
    const auto *bar = shell.tabScreen()->findChild<PageTopBar *>();
    return bar == nullptr ? QString() : bar->title();
}

// Takes the result of a findChild() as it is: null is reported as a failure and never tapped.
// Events have settled on return, so the caller can read the outcome at once.
void click(QWidget *widget)
{
    ASSERT_NE(widget, nullptr);
    test::Pointer().tap(widget);
    test::settleEvents();
}

using HomeShellTest = test::ShellTest;

TEST_F(HomeShellTest, ItStartsOnTheCalendar)
{
    const HomeShell &shell = openShell({1280, 720});
    EXPECT_EQ(shell.selectedTab(), NavTab::calendar);
    EXPECT_EQ(screenTitle(shell), u"캘린더"_s);
    EXPECT_EQ(screensAlive(shell), 1);
}

TEST_F(HomeShellTest, TheSideBarFromEightHundredPixelsOnTheBottomBarBelow)
{
    struct Case {
        int width;
        bool sideBar;
    };
    HomeShell &shell = openShell({1280, 720});
    // The order matters: from 1280 the widths go to 799, 800, 400 and 1280, so every resize
    // crosses the limit and has to swap the bars. 799 and 800 pin the limit to the pixel.
    for (const Case c : {Case{799, false}, Case{800, true}, Case{400, false}, Case{1280, true}}) {
        shell.resize(c.width, 720);
        test::settleEvents();
        EXPECT_EQ(shell.sidebar() != nullptr, c.sideBar) << c.width;
        EXPECT_EQ(shell.bottomBar() != nullptr, !c.sideBar) << c.width;
        EXPECT_EQ(shell.findChildren<HomeSidebar *>().size(), c.sideBar ? 1 : 0) << "the other bar is gone";
        EXPECT_EQ(shell.findChildren<BottomBar *>().size(), c.sideBar ? 0 : 1);
        // The side bar takes its expanded width and one pixel more from the tab, while the bottom
        // bar takes no width at all.
        EXPECT_EQ(shell.tabScreen()->width(), c.sideBar ? c.width - HomeSidebar::expandedWidth - 1 : c.width)
            << c.width;
    }
}

TEST_F(HomeShellTest, TheBottomBarHasFiveEqualCellsInTabOrder)
{
    const HomeShell &shell = openShell({400, 800});
    const BottomBar *bar = shell.bottomBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->height(), BottomBar::barHeight);
    QList<NavTab> order;
    QList<int> lefts;
    // items() holds the four tabs without the capture button. At 400 pixels five cells are 80 wide
    // each and start at 0, 80, 160, 240 and 320; the one at 160 is the capture button's, with its
    // middle at 160 + 40 = 200, which is why the list of left edges skips it.
    for (const BottomItem *item : bar->items()) {
        order.append(item->tab());
        lefts.append(item->mapTo(bar, QPoint(0, 0)).x());
        EXPECT_EQ(item->width(), 80) << item->tab().name().toStdString();
    }
    EXPECT_EQ(order, (QList<NavTab>{NavTab::calendar, NavTab::friends, NavTab::social, NavTab::settings}));
    const CaptureButton *capture = bar->captureButton();
    EXPECT_EQ(capture->mapTo(bar, QPoint(capture->width() / 2, 0)).x(), 200) << "the capture button in the middle";
    EXPECT_EQ(lefts, (QList<int>{0, 80, 240, 320}));
    EXPECT_EQ(capture->accessibleName(), u"캡처 등록"_s);
}

TEST_F(HomeShellTest, TheSideBarListsFourTabsAndCollapses)
{
    HomeShell &shell = openShell({1280, 720});
    HomeSidebar *bar = shell.sidebar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->width(), HomeSidebar::expandedWidth);
    QList<NavTab> order;
    for (const SidebarItem *item : bar->items())
        order.append(item->tab());
    const QList<NavTab> listed{NavTab::calendar, NavTab::friends, NavTab::social, NavTab::settings};
    EXPECT_EQ(order, listed);
    auto *collapse = bar->findChild<IconButton *>(u"sidebar-collapse"_s);
    ASSERT_NE(collapse, nullptr);
    EXPECT_EQ(collapse->toolTip(), u"메뉴 접기"_s);
    // The expanded bar's items carry no object names, so until the collapse they can be reached
    // only through items().
    EXPECT_EQ(bar->findChild<QWidget *>(u"sidebar-item-calendar"_s), nullptr) << "keys are on the collapsed bar";

    click(collapse);
    EXPECT_TRUE(shell.isSidebarCollapsed());
    EXPECT_EQ(bar->width(), HomeSidebar::collapsedWidth);
    // The same bar object is searched after the click, so collapsing has to change it in place,
    // unlike a change of width across the limit.
    for (const NavTab tab : listed) {
        const auto *item = bar->findChild<SidebarItem *>(u"sidebar-item-"_s + tab.name());
        ASSERT_NE(item, nullptr) << tab.name().toStdString();
        EXPECT_TRUE(item->isVisible());
        EXPECT_EQ(item->size(), QSize(48, 44));
        EXPECT_EQ(item->toolTip(), tab.label());
    }
    const auto *capture = bar->findChild<FilledButton *>(u"sidebar-capture"_s);
    ASSERT_NE(capture, nullptr);
    EXPECT_EQ(capture->toolTip(), u"캡처 등록"_s);
    auto *expand = bar->findChild<IconButton *>(u"sidebar-expand"_s);
    ASSERT_NE(expand, nullptr);
    EXPECT_EQ(expand->toolTip(), u"메뉴 펼치기"_s);

    click(expand);
    EXPECT_FALSE(shell.isSidebarCollapsed());
    EXPECT_EQ(bar->width(), HomeSidebar::expandedWidth);
}

TEST_F(HomeShellTest, TheCollapsedSideBarStaysCollapsedAfterARestart)
{
    HomeShell &first = openShell({1280, 720});
    click(first.sidebar()->findChild<IconButton *>(u"sidebar-collapse"_s));
    EXPECT_TRUE(m_sidebarPrefs->stored) << "saved at once";
    closeShells();

    // Must come before the shell opens: load() then waits on this pending answer. Otherwise it
    // would return the stored true at once and the expanded state in between could not be seen.
    m_sidebarPrefs->heldLoad.emplace();
    const HomeShell &next = openShell({1280, 720});
    EXPECT_FALSE(next.isSidebarCollapsed()) << "expanded until the flag is loaded again";
    m_sidebarPrefs->heldLoad->resolve(true);
    test::settleEvents();
    EXPECT_TRUE(next.isSidebarCollapsed());
    EXPECT_EQ(next.sidebar()->width(), HomeSidebar::collapsedWidth);
}

TEST_F(HomeShellTest, TheFlagWaitsInANarrowWindowAndAppliesWhenWidened)
{
    HomeShell &shell = openShell({1280, 720});
    click(shell.sidebar()->findChild<IconButton *>(u"sidebar-collapse"_s));
    // At 600 pixels there is no side bar to hold the flag, so the shell itself must still answer
    // for it and hand it to the bar made at 1000.
    shell.resize(600, 720);
    test::settleEvents();
    EXPECT_TRUE(shell.isSidebarCollapsed());
    shell.resize(1000, 720);
    test::settleEvents();
    ASSERT_NE(shell.sidebar(), nullptr);
    EXPECT_EQ(shell.sidebar()->width(), HomeSidebar::collapsedWidth);
}

TEST_F(HomeShellTest, AToggleWhileTheFlagIsLoadingIsKept)
{
    m_sidebarPrefs->heldLoad.emplace();
    HomeShell &shell = openShell({1280, 720});
    click(shell.sidebar()->findChild<IconButton *>(u"sidebar-collapse"_s));
    // The late answer says expanded, the opposite of what the click chose. Applying it would undo
    // the toggle, so the choice made during the load has to win both on screen and in the store.
    m_sidebarPrefs->heldLoad->resolve(false);
    test::settleEvents();
    EXPECT_TRUE(shell.isSidebarCollapsed());
    EXPECT_TRUE(m_sidebarPrefs->stored);
}

TEST_F(HomeShellTest, BarItemsAndCaptureButtonsSelectTheirTabs)
{
    HomeShell &shell = openShell({400, 800});
    BottomBar *bottom = shell.bottomBar();
    // Index 1 is the friends tab; the order is calendar, friends, social, settings.
    click(bottom->items()[1]);
    EXPECT_EQ(shell.selectedTab(), NavTab::friends);
    EXPECT_TRUE(bottom->items()[1]->isSelected());
    EXPECT_FALSE(bottom->items()[0]->isSelected());
    click(bottom->captureButton());
    EXPECT_EQ(shell.selectedTab(), NavTab::capture);
    EXPECT_TRUE(bottom->captureButton()->isSelected());
    EXPECT_EQ(bottom->captureButton()->elevation(), 4);

    // The resize replaces the bottom bar, so the pointer to it must not be used from here on.
    shell.resize(1280, 720);
    test::settleEvents();
    HomeSidebar *side = shell.sidebar();
    click(side->items()[3]);
    EXPECT_EQ(shell.selectedTab(), NavTab::settings);
    click(side->findChild<FilledButton *>());
    EXPECT_EQ(shell.selectedTab(), NavTab::capture);
    EXPECT_EQ(screenTitle(shell), u"캡처 등록"_s);
}

TEST_F(HomeShellTest, OnlyTheSelectedTabsScreenExists)
{
    HomeShell &shell = openShell({1280, 720});
    // A QPointer turns null when its widget is deleted, which lets the end of the test tell a
    // deleted screen from a hidden one.
    const QPointer<QWidget> calendar = shell.tabScreen();
    for (const NavTab tab : NavTab::values()) {
        m_container->notifier(navTabRequestProvider).request(tab);
        test::settleEvents();
        EXPECT_EQ(shell.selectedTab(), tab);
        EXPECT_EQ(screensAlive(shell), 1) << tab.name().toStdString();
        EXPECT_EQ(screenTitle(shell), tab.label());
    }
    EXPECT_TRUE(calendar.isNull()) << "the calendar's screen went when another tab was chosen";
}

TEST_F(HomeShellTest, ChoosingTheSelectedTabKeepsItsScreen)
{
    HomeShell &shell = openShell({1280, 720});
    const QPointer<QWidget> screen = shell.tabScreen();
    // Index 0 is the calendar, the tab the shell starts on, so this click asks for no change.
    click(shell.sidebar()->items()[0]);
    EXPECT_EQ(shell.tabScreen(), screen.data());
    EXPECT_FALSE(screen.isNull());
}

TEST_F(HomeShellTest, ATabRequestSwitchesAndIsCleared)
{
    const HomeShell &shell = openShell({1280, 720});
    m_container->notifier(navTabRequestProvider).request(NavTab::friends);
    test::settleEvents();
    EXPECT_EQ(shell.selectedTab(), NavTab::friends);
    EXPECT_NE(shell.tabScreen()->findChild<PlaceholderScreen *>(), nullptr) << "nobody is signed in";
    EXPECT_FALSE(m_container->read(navTabRequestProvider).has_value());

    // For the tab already shown: only cleared.
    const QPointer<QWidget> screen = shell.tabScreen();
    m_container->notifier(navTabRequestProvider).request(NavTab::friends);
    test::settleEvents();
    EXPECT_EQ(shell.tabScreen(), screen.data());
    EXPECT_FALSE(m_container->read(navTabRequestProvider).has_value());
}

TEST_F(HomeShellTest, ARequestMadeBeforeTheShellIsTakenWhenItOpens)
{
    // Nobody is listening yet when the request is made. A shell that reacted only to later changes
    // would miss it, so it has to read the waiting value as it opens.
    m_container->notifier(navTabRequestProvider).request(NavTab::social);
    const HomeShell &shell = openShell({1280, 720});
    EXPECT_EQ(shell.selectedTab(), NavTab::social);
    EXPECT_FALSE(m_container->read(navTabRequestProvider).has_value());
}

TEST_F(HomeShellTest, TheScreenSurvivesCrossingTheWidthWhereTheBarsChange)
{
    HomeShell &shell = openShell({1280, 720});
    m_container->notifier(navTabRequestProvider).request(NavTab::capture);
    test::settleEvents();
    const QPointer<QWidget> screen = shell.tabScreen();
    // Starting from 1280, each of these widths lies on the other side of the limit from the one
    // before, so the bars are swapped four times around one living screen.
    for (const int width : {600, 1280, 799, 800}) {
        shell.resize(width, 720);
        test::settleEvents();
        EXPECT_EQ(shell.tabScreen(), screen.data()) << width;
        const QWidget *const shown = screen.data();
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->isVisible());
        EXPECT_EQ(screensAlive(shell), 1);
    }
}

TEST_F(HomeShellTest, EachTabIsAStackOfPagesThatGoesWithTheTab)
{
    HomeShell &shell = openShell({1280, 720});
    QPointer<QWidget> pushed;
    (void)pushPage(shell.tabScreen(), [&pushed] {
        // Kept in a QPointer so the test can see later that the page was deleted, not just
        // covered.
        pushed = new Page(u"친구 캘린더"_s);
        return pushed.data();
    });
    test::settleEvents();
    const QWidget *page = pushed.data();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Navigator::of(page), shell.tabStack());
    EXPECT_TRUE(page->isVisible());
    EXPECT_FALSE(shell.tabScreen()->isVisible());
    EXPECT_TRUE(shell.sidebar()->isVisible()) << "a page of the tab covers the tab alone";

    shell.resize(600, 720);
    test::settleEvents();
    // The plain pointer serves only for this comparison: a page rebuilt during the resize would
    // leave the QPointer null.
    ASSERT_EQ(pushed.data(), page) << "the page stays through the move";
    EXPECT_TRUE(page->isVisible()) << "the stack moves over with the bars";

    m_container->notifier(navTabRequestProvider).request(NavTab::friends);
    test::settleEvents();
    EXPECT_TRUE(pushed.isNull()) << "gone with its tab";
    // The new tab starts with its own screen alone; the page pushed on the calendar does not carry
    // over.
    EXPECT_EQ(shell.tabStack()->depth(), 1);
}

TEST_F(HomeShellTest, TheBadgeShowsTheUnreadCountOnTheSocialTabOnly)
{
    HomeShell &shell = openShell({1280, 720});
    // A badge exists even while nothing is unread, so hidden ones are left out and an empty list
    // means that no count shows.
    const auto visibleBadges = [&] {
        QStringList texts;
        for (const UnreadBadge *badge : shell.findChildren<UnreadBadge *>()) {
            if (badge->isVisible())
                texts.append(badge->text());
        }
        return texts;
    };
    EXPECT_TRUE(visibleBadges().isEmpty()) << "nothing unread";
    // 99 and 100 stand on the two sides of the cut-off. Ending with 1 also makes the count fall,
    // and that 1 is what the bottom bar must show after the resize below.
    const std::pair<int, QString> cases[] = {{7, u"7"_s}, {99, u"99"_s}, {100, u"99+"_s}, {1, u"1"_s}};
    for (const auto &[count, text] : cases) {
        setUnread(count);
        EXPECT_EQ(visibleBadges(), QStringList{text}) << count;
    }
    const auto *badge = shell.findChild<UnreadBadge *>(u"nav-unread-badge"_s);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(shell.sidebar()->items()[2]->tab(), NavTab::social);
    EXPECT_EQ(shell.sidebar()->items()[2]->badge(), badge);

    shell.resize(400, 800);
    test::settleEvents();
    EXPECT_EQ(visibleBadges(), QStringList{u"1"_s}) << "the bottom bar shows it too";
    setUnread(0);
    EXPECT_TRUE(visibleBadges().isEmpty());
}

TEST_F(HomeShellTest, TheBadgeTakesItsSizeOnlyOnceSomethingIsUnread)
{
    HomeShell &shell = openShell({1280, 720});
    auto *badge = shell.findChild<UnreadBadge *>(u"nav-unread-badge"_s);
    ASSERT_NE(badge, nullptr);
    // Sizing it would shape its text while the program starts.
    EXPECT_FALSE(badge->testAttribute(Qt::WA_Resized)) << "never sized while nothing is unread";

    // 120 is shown as 99+, so the badge is measured with its longest text.
    setUnread(120);
    EXPECT_EQ(badge->size(), badge->sizeHint());
    const SidebarItem *social = shell.sidebar()->items()[2];
    EXPECT_EQ(badge->geometry().center().y(), social->geometry().center().y()) << "placed level with its label";
    EXPECT_GT(badge->x(), social->x() + 24) << "after the label";
}

TEST_F(HomeShellTest, TheBadgeCoversOnlyTheGlyphsCornerAndKeepsOffTheBarsTopLine)
{
    HomeShell &shell = openShell({400, 800});
    setUnread(120);
    // The badge is a sibling of its item, not a child. Its position is in their shared parent's
    // coordinates and is mapped into the item's, where the glyph's place is known.
    const auto badgeIn = [](const NavTabButton *item) {
        const UnreadBadge *badge = item->badge();
        return QRect(item->mapFromParent(badge->pos()), badge->size());
    };
    const NavTabButton *social = shell.bottomBar()->items()[2];
    const QRect inBar = badgeIn(social);
    EXPECT_GE(inBar.top(), 4) << "clear of the line along the bar's top";
    // The glyph: 24 px, centred in the cell over its label.
    const int glyphRight = (social->width() + 24) / 2 - 1;
    // In a cell 80 pixels wide the glyph covers columns 28 to 51, so glyphRight is 51. An overlap
    // of 1 to 8 columns means the badge starts between column 44 (51 - 44 + 1 = 8) and column 51.
    EXPECT_GE(glyphRight - inBar.left() + 1, 1) << "over the glyph's corner";
    EXPECT_LE(glyphRight - inBar.left() + 1, 8);

    shell.resize(1280, 720);
    test::settleEvents();
    click(shell.sidebar()->findChild<IconButton *>(u"sidebar-collapse"_s));
    const SidebarItem *compact = shell.sidebar()->items()[2];
    const QRect inSide = badgeIn(compact);
    // On a collapsed item of 48 by 44 the glyph starts at (12, 10), and the badge may cover at
    // most 8 of its columns and 12 of its rows.
    const QRect glyph((compact->width() - 24) / 2, (compact->height() - 24) / 2, 24, 24);
    const QRect covered = inSide.intersected(glyph);
    EXPECT_LE(covered.width(), 8) << "99+ reaches past the tab's edge instead of over the glyph";
    EXPECT_LE(covered.height(), glyph.height() / 2);
    // The two limits above would hold for a hidden badge as well, so it must also be on show.
    EXPECT_TRUE(compact->badge()->isVisible());
}

TEST_F(HomeShellTest, TheRaisedCaptureDiscKeepsItsShadowInsideTheBar)
{
    HomeShell &shell = openShell({400, 800});
    click(shell.bottomBar()->captureButton());
    const CaptureButton *capture = shell.bottomBar()->captureButton();
    // The shadow belongs to the raised state, so without this elevation the rows below would match
    // the surface for the wrong reason.
    ASSERT_EQ(capture->elevation(), 4);
    const QImage bar = shell.bottomBar()->grab().toImage();
    const QColor surface = themeOf(&shell)->colorScheme.surface;
    // Sampled straight below the disc's centre, in the bar's coordinates, because the grabbed
    // picture starts at the bar's corner.
    const int middle = capture->mapTo(shell.bottomBar(), capture->rect().center()).x();
    // The shadow fades out before the button's and the bar's lower edges.
    for (const int y : {capture->mapTo(shell.bottomBar(), QPoint(0, capture->height() - 1)).y(), bar.height() - 1}) {
        const QColor seen = bar.pixelColor(middle, y);
        EXPECT_LE(qAbs(seen.lightness() - surface.lightness()), 3) << "row " << y;
    }
}

TEST_F(HomeShellTest, TheSideBarsFirstRowStandsLevelWithThePagesTitle)
{
    HomeShell &shell = openShell({1280, 720});
    const auto *collapse = shell.sidebar()->findChild<IconButton *>(u"sidebar-collapse"_s);
    const auto *title = shell.tabScreen()->findChild<PageTopBar *>();
    const auto middleOf = [&shell](const QWidget *widget) {
        // The two widgets have different parents, so both are mapped to the shell before their
        // middles are compared.
        return widget->mapTo(&shell, QPoint(0, 0)).y() + widget->height() / 2;
    };
    EXPECT_EQ(middleOf(collapse), middleOf(title));
}

TEST_F(HomeShellTest, TabGoesThroughTheWholeBarAndThenThePageWhenTheBarsAreMadeAnew)
{
    // Hosted as the program hosts it: the first page of the window's navigator.
    auto *hosted = new HomeShell(*m_container);
    Navigator window(hosted);
    // openShell() is not used here, so the theme, the size and the showing are done by hand.
    setTheme(&window, AppTheme::light(VeltoThemeChoice::morning, AppFont::gowunBatang));
    window.resize(1280, 720);
    window.show();
    test::settleEvents();
    HomeShell &shell = *hosted;
    // Each bar is made anew after the page: narrow, wide again, collapsed.
    const std::function<void()> steps[] = {
        [&] { window.resize(400, 800); },
        [&] { window.resize(1280, 720); },
        [&] { click(shell.sidebar()->findChild<IconButton *>(u"sidebar-collapse"_s)); },
    };
    for (const auto &step : steps) {
        step();
        test::settleEvents();
        // Looked up again in every round, since a step may have replaced the bar.
        QWidget *bar = shell.sidebar() != nullptr ? static_cast<QWidget *>(shell.sidebar()) : shell.bottomBar();
        const QList<NavTabButton *> tabs = bar->findChildren<NavTabButton *>();
        tabs.front()->setFocus(Qt::TabFocusReason);
        QList<QWidget *> visited;
        // Presses Tab until the focus leaves the bar. The limit of 12 ends the loop if the focus
        // goes round inside it, and the assertion on the page then fails.
        for (int press = 0; press < 12 && bar->isAncestorOf(QApplication::focusWidget()); ++press) {
            visited.append(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QWidget *onPage = QApplication::focusWidget();
        ASSERT_TRUE(shell.tabScreen()->isAncestorOf(onPage)) << "the page comes after the bar";
        for (const QWidget *control : visited)
            EXPECT_TRUE(bar->isAncestorOf(control));
        for (const NavTabButton *tab : tabs)
            EXPECT_TRUE(visited.contains(tab)) << tab->tab().name().toStdString();
        // One step back from the page must land on the last control visited, so the order holds in
        // both directions.
        QTest::keyClick(onPage, Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), visited.back()) << "and back";
    }
}

TEST(UnreadBadgeText, UpToNinetyNineThenNinetyNinePlus)
{
    // Covers both sides of the limit at 99, and a five-digit count to show that the text grows no
    // longer than 99+.
    const std::pair<int, QString> cases[] = {{1, u"1"_s},     {7, u"7"_s},     {99, u"99"_s},
                                             {100, u"99+"_s}, {101, u"99+"_s}, {12345, u"99+"_s}};
    for (const auto &[count, text] : cases)
        EXPECT_EQ(unreadCountText(count), text) << count;
}

} // namespace
} // namespace velto
