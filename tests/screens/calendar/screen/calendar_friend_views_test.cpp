/*
 * Checks which calendar the screen shows while the user works the picker row: their own or one
 * friend's. A tap on a picker entry changes the viewed friend, and the SlideSwitcher then swaps
 * its current widget, whose key is view-me or view-friend- plus the id. With reduced motion the
 * swap is immediate; otherwise the old calendar stays as leaving() until slideFor has moved the
 * test scheduler past the slide. Free-day mode lives in a provider and turns the same taps into
 * picks. Changes to m_friends reach the screen once friendshipsProvider is invalidated and the
 * test has settled.
 */
#include "calendar_friends_fixture.h"
#include "providers/friends/free_day_providers.h"
#include "providers/shell/shell_providers.h"
#include "screens/calendar/friend_calendar/friend_calendar_body.h"
#include "screens/calendar/friends/free_day_button.h"
#include "screens/calendar/month/day_cell_rules.h"
#include "screens/calendar/month/month_calendar_view.h"
#include "screens/calendar/month/month_grid.h"
#include "screens/calendar/screen/slide_switcher.h"
#include "screens/shell/home_shell.h"
#include "support/gui/pointer.h"
#include "widgets/desktop/focus_ring.h"
#include "widgets/tour/tour_anchor.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace velto {
namespace {

// The calendar tab of a user without a friend service: local use, or nobody signed in.
class CalendarWithoutFriends : public test::CalendarTabTest
{
};

TEST_F(CalendarWithoutFriends, ShowsNoPickerRow)
{
    auto *screen = new CalendarScreen(*m_container);
    show(screen);
    // The anchor is in the tree even without a friend service, so the check is on its visibility
    // and not on its absence.
    const auto *anchor = m_window->findChild<QWidget *>(u"calendar.friends"_s);
    ASSERT_NE(anchor, nullptr);
    EXPECT_FALSE(anchor->isVisibleTo(m_window.get()));
    EXPECT_FALSE(screen->friends().servicePresent);
    EXPECT_EQ(screen->switcher()->currentKey(), u"view-me"_s);
}

// The parameter is the window size, so each test below runs in the wide and in the narrow layout.
class CalendarFriendViews : public test::CalendarFriendsTest, public ::testing::WithParamInterface<QSize>
{
};

TEST_P(CalendarFriendViews, ShowsThePickerRowWithEveryFriend)
{
    open(GetParam());
    const auto *anchor = m_window->findChild<QWidget *>(u"calendar.friends"_s);
    ASSERT_NE(anchor, nullptr);
    EXPECT_TRUE(anchor->isVisibleTo(m_window.get()));
    for (const QString &key : {u"picker-me"_s, u"picker-mina"_s, u"picker-jun"_s, u"picker-sora"_s}) {
        const auto *person = anchor->findChild<QWidget *>(key);
        ASSERT_NE(person, nullptr) << key.toStdString();
        EXPECT_TRUE(person->isVisibleTo(m_window.get())) << key.toStdString();
    }
    // The row stands above the calendar.
    EXPECT_LT(anchor->mapTo(m_window.get(), QPoint()).y(), m_screen->switcher()->mapTo(m_window.get(), QPoint()).y());
}

TEST_P(CalendarFriendViews, AFriendsCalendarTakesTheOwnOnesPlace)
{
    // Strictly less: a width equal to wideFrom counts as wide. At 400 this is true and the title
    // is expected, at 1280 it is false and the title must be missing.
    const bool narrow = GetParam().width() < CalendarScreen::wideFrom;
    open(GetParam());
    tapKey(u"picker-jun"_s);

    ASSERT_EQ(shownKey(), u"view-friend-jun"_s);
    const auto *body = qobject_cast<FriendCalendarBody *>(m_screen->switcher()->current());
    ASSERT_NE(body, nullptr);
    // Compact, it names the friend itself: the narrow layout has no room for the page's title.
    EXPECT_EQ(body->findChild<QWidget *>(u"friend-body-title"_s) != nullptr, narrow);
    // Both belong to the own calendar and are null while a friend's is shown, so they have to be
    // fetched again after a switch and not kept across it.
    EXPECT_EQ(m_screen->grid(), nullptr);
    EXPECT_EQ(m_screen->dayPanel(), nullptr);
    for (const QString &key : {u"calendar.new"_s, u"calendar-new-wide"_s, u"calendar-new-floating"_s}) {
        // findChildren copes with a key the current layout does not use: the list is then empty,
        // and a button that is absent passes like one that is hidden.
        for (const QWidget *add : m_window->findChildren<QWidget *>(key))
            EXPECT_FALSE(add->isVisibleTo(m_window.get())) << "nothing is added to a friend's calendar";
    }
    // This key ends in the displayed name and not in the id: 준 for jun, and 나 for the user.
    EXPECT_NE(m_window->findChild<QWidget *>(u"picker-viewing-준"_s), nullptr);

    tapKey(u"picker-me"_s);
    EXPECT_EQ(shownKey(), u"view-me"_s);
    ASSERT_NE(m_screen->grid(), nullptr);
    EXPECT_EQ(m_screen->grid()->gridData().wide, !narrow);
    EXPECT_NE(m_window->findChild<QWidget *>(u"picker-viewing-나"_s), nullptr);
}

TEST_P(CalendarFriendViews, TheTourAnchorsWrapTheFreeDayButtonAndOnlyTheSelectedDaysCell)
{
    open(GetParam());
    const auto *freeDay = test::findByKey<TourAnchor>(m_window.get(), u"calendar.freeDay"_s);
    ASSERT_NE(freeDay, nullptr);
    // Compares pointers: the anchor must wrap the very button that is found by its own key.
    EXPECT_EQ(freeDay->child(), test::findByKey<FreeDayButton>(m_window.get(), u"picker-free-day"_s));
    EXPECT_TRUE(freeDay->isVisibleTo(m_window.get()));
    EXPECT_EQ(freeDay->size(), freeDay->child()->size()) << "the step points at the button's box alone";

    // The cell keys depend on the kind of cell drawn, so the grid is asked instead of deriving it
    // from the window size.
    const QString cellKind = m_screen->grid()->usesWideCells() ? u"wide-cell-"_s : u"narrow-cell-"_s;
    // Copied before any tap, because the grid's selection moves in the loop below.
    const QDate first = m_screen->grid()->gridData().selected;
    // Another day of the same month, so its cell is on the grid too: the 15th, or the 16th when
    // the 15th is already selected. Both exist in every month.
    const QDate second(first.year(), first.month(), first.day() == 15 ? 16 : 15);
    for (const QDate &day : {first, second}) {
        SCOPED_TRACE(unpaddedDayKey(day).toStdString());
        // The first day is the selection the screen opened with, so it needs no tap.
        if (day != first)
            tapKey(cellKind + unpaddedDayKey(day));
        ASSERT_EQ(m_screen->grid()->gridData().selected, day);
        // Looked up again for each day, since the anchor found for the previous day need not be
        // the one that wraps this cell.
        const auto *memoDay = test::findByKey<TourAnchor>(m_screen->grid(), u"calendar.memoDay"_s);
        ASSERT_NE(memoDay, nullptr);
        EXPECT_EQ(memoDay->child(), test::findByKey(m_screen->grid(), cellKind + unpaddedDayKey(day)));
        EXPECT_TRUE(memoDay->isVisibleTo(m_window.get()));
    }
    const QWidget *left = test::findByKey(m_screen->grid(), cellKind + unpaddedDayKey(first));
    ASSERT_NE(left, nullptr) << "the cell left behind stays, bare";
    EXPECT_TRUE(left->isVisibleTo(m_window.get()));
    // The cast gives null when the parent is something other than a TourAnchor, which shows that
    // the wrapper moved on with the selection.
    EXPECT_EQ(qobject_cast<const TourAnchor *>(left->parentWidget()), nullptr);

    // While free days are searched the cells are others, and no day carries the memo's anchor.
    tapKey(u"picker-free-day"_s);
    ASSERT_TRUE(m_screen->grid()->gridData().freeMode);
    EXPECT_TRUE(m_screen->grid()->findChildren<QWidget *>(u"calendar.memoDay"_s).isEmpty());
}

// One size on each side of CalendarScreen::wideFrom: 1280 gives the wide layout and 400 the narrow
// one.
INSTANTIATE_TEST_SUITE_P(Layouts, CalendarFriendViews, ::testing::Values(QSize(1280, 720), QSize(400, 800)));

class CalendarFriendSwitch : public test::CalendarFriendsTest
{
protected:
    [[nodiscard]] SlideSwitcher *switcher() const { return m_screen->switcher(); }

    // Where the shown calendar and the leaving one stand after `elapsed` of the slide.
    void slideFor(std::chrono::milliseconds elapsed)
    {
        // Time moves on the test scheduler, so nothing really waits. The events this causes are
        // handled before the caller reads any position.
        m_scheduler->advance(elapsed);
        test::settleEvents();
    }
};

TEST_F(CalendarFriendSwitch, SlidesTowardsWhereThePersonStandsInTheRow)
{
    setReducedMotion(false);
    open();
    tapKey(u"picker-sora"_s);
    EXPECT_EQ(switcher()->currentKey(), u"view-friend-sora"_s);
    // The row runs me, mina, jun, sora. Going from me to sora is a step to the right, hence 1;
    // from sora to mina and from mina to me are steps to the left, hence -1.
    EXPECT_EQ(switcher()->direction(), 1);
    ASSERT_NE(switcher()->leaving(), nullptr);
    EXPECT_EQ(switcher()->leaving()->objectName(), u"view-me"_s);
    // Half way, both calendars are in view: the new one stands between 0 and the full width, and
    // the old one is already left of 0.
    slideFor(SlideSwitcher::duration / 2);
    ASSERT_NE(switcher()->leaving(), nullptr);
    EXPECT_GT(switcher()->current()->x(), 0) << "the friend comes in from the right";
    EXPECT_LT(switcher()->current()->x(), switcher()->width());
    EXPECT_LT(switcher()->leaving()->x(), 0) << "the own calendar leaves to the left";
    // A whole duration on top of the half makes one and a half, past the end of the slide, so the
    // old calendar is gone and the new one rests at 0.
    slideFor(SlideSwitcher::duration);
    EXPECT_EQ(switcher()->leaving(), nullptr);
    EXPECT_EQ(switcher()->current()->x(), 0);

    tapKey(u"picker-mina"_s);
    EXPECT_EQ(switcher()->currentKey(), u"view-friend-mina"_s);
    EXPECT_EQ(switcher()->direction(), -1);
    slideFor(SlideSwitcher::duration / 2);
    EXPECT_LT(switcher()->current()->x(), 0) << "a friend further left comes in from the left";
    EXPECT_GT(switcher()->leaving()->x(), 0);
    slideFor(SlideSwitcher::duration);

    tapKey(u"picker-me"_s);
    EXPECT_EQ(switcher()->currentKey(), u"view-me"_s);
    EXPECT_EQ(switcher()->direction(), -1);
    slideFor(SlideSwitcher::duration);
    setReducedMotion(true);
}

TEST_F(CalendarFriendSwitch, ChoosingTheViewedPersonAgainChangesNothing)
{
    setReducedMotion(false);
    open();
    for (const QString &key : {u"picker-me"_s, u"picker-jun"_s}) {
        // The own calendar is on view from the start, so for picker-me this tap is already a
        // repeat. For picker-jun it is the real switch, and the second tap is the repeat.
        tapKey(key);
        // Runs the slide to its end first, or leaving() could still hold the calendar from the
        // first tap and the check below would fail.
        slideFor(SlideSwitcher::duration);
        // Kept as a pointer because the key alone would not show a calendar rebuilt under the same
        // name.
        const QWidget *shown = switcher()->current();
        tapKey(key);
        EXPECT_EQ(switcher()->current(), shown) << key.toStdString();
        EXPECT_EQ(switcher()->leaving(), nullptr) << key.toStdString();
    }
    setReducedMotion(true);
}

TEST_F(CalendarFriendSwitch, SwitchesAtOnceWithReducedMotion)
{
    // Reduced motion is not set here: the fixture starts with it on, which is why the tests that
    // need a slide switch it off and put it back.
    open();
    tapKey(u"picker-jun"_s);
    EXPECT_EQ(switcher()->currentKey(), u"view-friend-jun"_s);
    EXPECT_EQ(switcher()->leaving(), nullptr);
    const QWidget *shown = switcher()->current();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->geometry(), switcher()->rect());
}

TEST_F(CalendarFriendSwitch, TheFocusOfTheLeavingCalendarRingsNoOtherControl)
{
    open();
    // Focus is placed inside the own calendar, the one about to leave.
    QWidget *inOwn = m_screen->grid()->view();
    inOwn->setFocusPolicy(Qt::StrongFocus);
    inOwn->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), inOwn);
    tapKey(u"picker-jun"_s);
    const QWidget *focused = QApplication::focusWidget();
    // Qt may hand the focus to another widget when the focused one is hidden or deleted. That is
    // allowed here, as is no focus at all; what must not happen is that the new holder shows the
    // ring.
    EXPECT_TRUE(focused == nullptr || !showsFocusRing(*focused))
        << "the ring went to " << focused->objectName().toStdString();
}

TEST_F(CalendarFriendSwitch, AFriendWhoLeavesGivesBackTheOwnCalendarButIsRemembered)
{
    open();
    tapKey(u"picker-jun"_s);
    ASSERT_EQ(shownKey(), u"view-friend-jun"_s);

    // Index 1 is jun in the list mina, jun, sora. The value is kept so that the same friendship
    // can go back to the same place.
    const Friendship jun = m_friends->relations.takeAt(1);
    m_container->invalidate(friendshipsProvider);
    settle();
    EXPECT_EQ(shownKey(), u"view-me"_s);
    // The choice itself is not cleared: the own calendar merely stands in while the id matches no
    // friend. That is what lets jun's calendar return below without another tap.
    EXPECT_EQ(m_screen->friends().viewedFriendId, u"jun"_s);
    EXPECT_NE(m_window->findChild<QWidget *>(u"picker-viewing-나"_s), nullptr);

    // The friendship back, the remembered friend is shown again.
    m_friends->relations.insert(1, jun);
    m_container->invalidate(friendshipsProvider);
    settle();
    EXPECT_EQ(shownKey(), u"view-friend-jun"_s);
}

TEST_F(CalendarFriendSwitch, TheFreeDayButtonOnAFriendsCalendarBringsBackTheOwnOneWithTheModeOn)
{
    struct Case {
        const char *what;
        bool modeBefore;
    };
    open();
    for (const Case &press : {Case{"mode on", true}, Case{"mode off", false}}) {
        // No settle() comes between this and the tap on jun. Once the screen has taken up the
        // mode, such a tap picks the friend instead of opening their calendar, as
        // InFreeDayModeATapPicksInsteadOfViewing shows, and the next ASSERT would fail.
        m_container->notifier(freeDayModeProvider).setState(press.modeBefore);
        tapKey(u"picker-jun"_s);
        ASSERT_EQ(shownKey(), u"view-friend-jun"_s) << press.what;
        tapKey(u"picker-free-day"_s);
        EXPECT_EQ(shownKey(), u"view-me"_s) << press.what;
        // With the mode on beforehand, a plain toggle would end up off. Pressed from a friend's
        // calendar, the button has to leave the mode on in both cases.
        EXPECT_TRUE(m_container->read(freeDayModeProvider)) << press.what;
        // On the own calendar the next press switches the mode off.
        tapKey(u"picker-free-day"_s);
        EXPECT_FALSE(m_container->read(freeDayModeProvider)) << press.what;
    }
}

TEST_F(CalendarFriendSwitch, CrossingTheWidthKeepsTheFriendAndFitsTheirCalendar)
{
    open({1280, 720});
    tapKey(u"picker-jun"_s);
    ASSERT_EQ(m_window->findChild<QWidget *>(u"friend-body-title"_s), nullptr);
    // Crosses wideFrom while jun is on view, so the layout changes under an open friend's
    // calendar. The title, absent at 1280, marks the compact form.
    m_window->resize(400, 800);
    settle();
    EXPECT_FALSE(m_screen->isWide());
    EXPECT_EQ(shownKey(), u"view-friend-jun"_s);
    EXPECT_NE(m_window->findChild<QWidget *>(u"friend-body-title"_s), nullptr) << "compact in the narrow layout";
}

TEST_F(CalendarFriendSwitch, LeavingTheTabForgetsTheViewedFriend)
{
    // The whole shell is needed, because this test depends on the calendar tab being left and
    // entered again.
    auto *shell = new HomeShell(*m_container);
    show(shell);
    tapKey(u"picker-jun"_s);
    ASSERT_EQ(qobject_cast<CalendarScreen *>(shell->tabScreen())->switcher()->currentKey(), u"view-friend-jun"_s);

    m_container->notifier(navTabRequestProvider).request(NavTab::friends);
    // Settled between the two requests so that the calendar tab is really left before it is asked
    // for again.
    settle();
    ASSERT_EQ(shell->selectedTab(), NavTab::friends);
    m_container->notifier(navTabRequestProvider).request(NavTab::calendar);
    settle();
    // Asked of the shell again, since the screen from before the tab change may no longer exist.
    const auto *calendar = qobject_cast<CalendarScreen *>(shell->tabScreen());
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->switcher()->currentKey(), u"view-me"_s);
    // An empty id shows that the choice was dropped. A friend who merely left the list would still
    // be remembered, with the own calendar standing in.
    EXPECT_FALSE(calendar->friends().viewedFriendId.has_value());
}

class CalendarPickerActions : public test::CalendarFriendsTest
{
};

TEST_F(CalendarPickerActions, AddOpensTheFriendsTab)
{
    open();
    tapKey(u"picker-add"_s);
    // Only the request is checked, as this test shows no shell that could act on it.
    EXPECT_EQ(m_container->read(navTabRequestProvider), NavTab::friends);
}

TEST_F(CalendarPickerActions, InFreeDayModeATapPicksInsteadOfViewing)
{
    open();
    m_container->notifier(freeDayModeProvider).setState(true);
    settle();
    ASSERT_TRUE(m_screen->friends().pickMode);
    EXPECT_TRUE(m_screen->friends().nobodyPicked);

    // Both taps hit the same entry: the first adds jun to the pick and leaves the own calendar on
    // view, the second takes jun out again.
    tapKey(u"picker-jun"_s);
    EXPECT_EQ(m_container->read(freeDayPickProvider).values(), QList<QString>{u"jun"_s});
    EXPECT_EQ(shownKey(), u"view-me"_s);
    EXPECT_FALSE(m_screen->friends().nobodyPicked);
    EXPECT_NE(m_window->findChild<QWidget *>(u"picker-checked-준"_s), nullptr);

    tapKey(u"picker-jun"_s);
    EXPECT_TRUE(m_container->read(freeDayPickProvider).isEmpty());
}

TEST_F(CalendarPickerActions, HoldsTheEmptyHintWhileTheFriendsLoad)
{
    m_friends->relations.clear();
    // There are no friends, so the hint is right in the end, but until the list arrives that is
    // not known. Holding the answer keeps the screen in that state, where the hint must not show
    // yet.
    m_friends->listHold.emplace();
    open();
    EXPECT_TRUE(m_screen->friends().friendsLoading);
    EXPECT_EQ(m_window->findChild<QWidget *>(u"picker-empty-hint"_s), nullptr);

    m_friends->listHold->resolve(true);
    settle();
    EXPECT_FALSE(m_screen->friends().friendsLoading);
    EXPECT_NE(m_window->findChild<QWidget *>(u"picker-empty-hint"_s), nullptr);
}

} // namespace
} // namespace velto
