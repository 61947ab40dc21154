/*
 * Drives the calendar screen with friends laid over the user's own month and checks the card of
 * shared entries, the colour marks in the grid, the friend menu and the explanation sheet. A test
 * fills m_friends with entries, switches friends on through showOnOverlay, a menu or the switch on
 * a friend's calendar, and finds the resulting widgets by object name. The provider container is
 * the state they share: notifiers are written, settle() lets the screen follow, and the outcome is
 * read from widgets or from visible(). What a fetch or a store should leave pending has to be held
 * before the step that starts it.
 */
#include "calendar_friends_fixture.h"
#include "data/sync_exception.h"
#include "providers/friends/free_day_providers.h"
#include "screens/calendar/day_list/day_event_list.h"
#include "screens/calendar/friend_calendar/friend_calendar_body.h"
#include "screens/calendar/friend_calendar/friend_calendar_screen.h"
#include "screens/calendar/friends/friend_intro_sheet.h"
#include "screens/calendar/month/month_grid.h"
#include "widgets/buttons/toggle_switch.h"
#include "widgets/text_view.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

const QDate kToday = test::kCalendarToday;

// The calendar tab with the overlay's switch turned on in the test's graph.
class CalendarOverlay : public test::CalendarFriendsTest
{
protected:
    CalendarOverlay() : CalendarFriendsTest(true) {}

    // Ids go through toggle(), so each one belongs in the list once and should not be on already.
    // This writes to the provider and not to the screen, so it can run before open().
    void showOnOverlay(const QStringList &friendIds)
    {
        for (const QString &id : friendIds)
            m_container->notifier(visibleFriendsProvider).toggle(id);
        settle();
    }

    // Read from the provider, so a check on it does not depend on what any widget shows.
    [[nodiscard]] QStringList visible() const { return m_container->read(visibleFriendsProvider).values(); }

    void holdFriend(const QString &friendId) { holdKey(u"picker-"_s + friendId); }

    // A missing button gives an empty string, so an absent menu entry fails the text comparison
    // instead of dereferencing null.
    [[nodiscard]] QString textOf(const QString &key) const
    {
        const auto *row = m_window->findChild<QAbstractButton *>(key);
        return row == nullptr ? QString() : row->text();
    }

    // The together card's rows, top to bottom.
    [[nodiscard]] QStringList togetherRows() const
    {
        QList<QWidget *> rows;
        for (QWidget *widget : m_window->findChildren<QWidget *>()) {
            const QString key = widget->objectName();
            // Row keys carry a friend and an entry, as in together-mina-walk with its two dashes.
            // The card's other parts, such as together-card, together-empty and together-loading,
            // have one dash and are left out.
            if (key.startsWith(u"together-"_s) && key.count(u'-') >= 2 && widget->isVisibleTo(m_window.get()))
                rows.append(widget);
        }
        // findChildren follows the object tree, not the screen. Mapping each origin to the window
        // gives heights that can be compared even between rows with different parents.
        std::sort(rows.begin(), rows.end(), [this](QWidget *a, QWidget *b) {
            return a->mapTo(m_window.get(), QPoint()).y() < b->mapTo(m_window.get(), QPoint()).y();
        });
        QStringList keys;
        for (const QWidget *row : rows)
            keys.append(row->objectName());
        return keys;
    }

    // Asks whether the sheet exists, not whether it is visible, so a dismissed sheet must be gone
    // from the window's tree before this turns false.
    [[nodiscard]] bool introShown() const { return m_window->findChild<FriendIntroSheet *>() != nullptr; }
};

TEST_F(CalendarOverlay, TheDayPanelListsTheOverlayFriendsEntriesOfTheDay)
{
    Event walk = test::sharedEntry(u"산책"_s, QDateTime(kToday, QTime(15, 0)), 60, EventVisibility::everyone);
    walk.id = u"walk"_s;
    Event busy = test::sharedEntry(u"비밀"_s, QDateTime(kToday, QTime(9, 0)), 60, EventVisibility::busyOnly);
    busy.id = u"busy"_s;
    Event trip = test::sharedEntry(u"여행"_s, QDateTime(kToday, QTime(0, 0)), 0, EventVisibility::everyone);
    trip.id = u"trip"_s;
    trip.allDay = true;
    Event later =
        test::sharedEntry(u"다른 날"_s, QDateTime(kToday.addDays(3), QTime(9, 0)), 60, EventVisibility::everyone);
    // Sora's list holds busy before trip, so the expected trip, busy, walk cannot come from list
    // order. Jun has an entry too but is not turned on, which lets the marks below show that only
    // overlay friends count.
    m_friends->events = {{u"mina"_s, {walk, later}}, {u"sora"_s, {busy, trip}}, {u"jun"_s, {later}}};
    showOnOverlay({u"sora"_s, u"mina"_s});
    open();

    ASSERT_NE(m_window->findChild<QWidget *>(u"together-card"_s), nullptr);
    // All-day first, then by start, whoever's they are.
    EXPECT_EQ(togetherRows(), (QStringList{u"together-sora-trip"_s, u"together-sora-busy"_s, u"together-mina-walk"_s}));
    const QWidget *busyRow = m_window->findChild<QWidget *>(u"together-sora-busy"_s);
    ASSERT_NE(busyRow, nullptr);
    // An entry shared as busyOnly still takes a row of its own, with a bar in it.
    EXPECT_NE(busyRow->findChild<QWidget *>(u"busy-bar"_s), nullptr);

    // The grid marks each day with the colours of the friends who have entries on it, in the
    // overlay friends' order.
    const MonthGridData &grid = m_screen->grid()->gridData();
    // friendColors can be unset, as it is when nobody is on the overlay, so it is checked before
    // the calls below.
    ASSERT_TRUE(grid.friendColors);
    const Friendship &mina = m_friends->relations[0];
    const Friendship &jun = m_friends->relations[1];
    const Friendship &sora = m_friends->relations[2];
    // Sora was turned on before mina, yet mina's colour is expected first: the marks do not follow
    // the order of the toggles.
    EXPECT_EQ(grid.friendColors(kToday), (QList<QColor>{friendColorOf(mina), friendColorOf(sora)}));
    EXPECT_EQ(grid.friendColors(kToday.addDays(3)), QList<QColor>{friendColorOf(mina)}) << "준 is not laid over it";
    EXPECT_TRUE(grid.friendColors(kToday.addDays(1)).isEmpty());
    (void)jun;

    // In free-day mode the search takes the panel's place.
    m_container->notifier(freeDayModeProvider).setState(true);
    settle();
    EXPECT_EQ(m_window->findChild<QWidget *>(u"together-card"_s), nullptr);
}

TEST_F(CalendarOverlay, TheCardComesBackWithTheOwnCalendarMidSlide)
{
    Event walk = test::sharedEntry(u"산책"_s, QDateTime(kToday, QTime(15, 0)), 60, EventVisibility::everyone);
    walk.id = u"walk"_s;
    m_friends->events = {{u"mina"_s, {walk}}};
    showOnOverlay({u"mina"_s});
    // Motion has to be on, or the switch to jun would finish at once and the tap on picker-me
    // would not fall in the middle of a slide.
    setReducedMotion(false);
    open();
    tapKey(u"picker-jun"_s);
    tapKey(u"picker-me"_s);
    // Put back before the ASSERT below, which leaves the test when it fails.
    setReducedMotion(true);
    ASSERT_NE(m_screen->dayPanel(), nullptr);
    // Searched from the current day panel and not from the window, so a row elsewhere in the
    // window cannot satisfy it.
    EXPECT_NE(m_screen->dayPanel()->findChild<QWidget *>(u"together-mina-walk"_s), nullptr);
}

TEST_F(CalendarOverlay, WithNobodyOnTheOverlayThereIsNoCardAndNoMarks)
{
    open();
    EXPECT_EQ(m_window->findChild<QWidget *>(u"together-card"_s), nullptr);
    EXPECT_FALSE(m_screen->grid()->gridData().friendColors);
    EXPECT_TRUE(m_friends->eventQuestions.isEmpty()) << "nobody's month is fetched";
}

TEST_F(CalendarOverlay, ShowsLoadingUntilTheMonthArrivesAndEmptyWhenNobodyHasEntries)
{
    // Held before the screen opens, so the month's answer stays pending and the loading state can
    // be seen. No entries were set for jun, so resolving it leads to the empty state.
    m_friends->hold.emplace();
    showOnOverlay({u"jun"_s});
    open();
    EXPECT_NE(m_window->findChild<QWidget *>(u"together-loading"_s), nullptr);
    m_friends->hold->resolve(true);
    settle();
    EXPECT_EQ(m_window->findChild<QWidget *>(u"together-loading"_s), nullptr);
    EXPECT_NE(m_window->findChild<QWidget *>(u"together-empty"_s), nullptr);
}

TEST_F(CalendarOverlay, RetryFetchesTheSelectedMonthAgain)
{
    // The map itself fails only when something beneath the friends' fetches breaks.
    auto failing = std::make_shared<bool>(true);
    // The flag is shared because the provider keeps its own lambda: changing it from the test
    // changes what the next fetch does. The container is made before showOnOverlay, so that the
    // toggles land in the one the screen reads.
    makeFriendsContainer({state::overrideWith(
        overlayMonthEventsProvider, [failing](state::Ref &, const QDate &) -> QCoro::Task<FriendMonthEvents> {
            // Thrown inside a coroutine, the exception travels in the returned task and reaches
            // whoever awaits it, as a failed fetch would.
            if (*failing)
                throw SyncException::networkFailure();
            Event walk = test::sharedEntry(u"산책"_s, QDateTime(kToday, QTime(15, 0)), 60, EventVisibility::everyone);
            walk.id = u"walk"_s;
            FriendMonthEvents month;
            month.insert(u"mina"_s, {walk});
            co_return month;
        })});
    showOnOverlay({u"mina"_s});
    open();
    ASSERT_NE(m_window->findChild<QWidget *>(u"together-error"_s), nullptr);

    *failing = false;
    // The flag is cleared first, since this tap starts the new fetch. The button is reached as the
    // first one inside the error block, so another button placed ahead of it would be tapped
    // instead.
    tap(m_window->findChild<QWidget *>(u"together-error"_s)->findChild<QAbstractButton *>());
    EXPECT_EQ(m_window->findChild<QWidget *>(u"together-error"_s), nullptr);
    EXPECT_EQ(togetherRows(), QStringList{u"together-mina-walk"_s});
}

TEST_F(CalendarOverlay, ALongPressOnARowOpensThatFriendsCalendar)
{
    Event walk = test::sharedEntry(u"산책"_s, QDateTime(kToday, QTime(15, 0)), 60, EventVisibility::everyone);
    walk.id = u"walk"_s;
    m_friends->events = {{u"mina"_s, {walk}}};
    showOnOverlay({u"mina"_s});
    open();
    holdKey(u"together-mina-walk"_s);
    const auto *page = m_window->findChild<FriendCalendarScreen *>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisibleTo(m_window.get()));
    EXPECT_EQ(page->calendar()->friendship().otherId, u"mina"_s);
}

TEST_F(CalendarOverlay, TheFriendMenuTurnsAFriendOnAndOffOrShowsThemAlone)
{
    // The steps build on one another: jun on, mina on, jun off, then sora alone, so visible() goes
    // from jun to jun and mina, to mina, to sora.
    open();
    holdFriend(u"jun"_s);
    EXPECT_EQ(textOf(u"menu-toggle-overlay"_s), u"준 님 겹쳐 보기 켜기"_s);
    EXPECT_EQ(textOf(u"menu-only-friend"_s), u"준 님만 겹쳐 보기"_s);
    tap(m_window->findChild<QWidget *>(u"menu-toggle-overlay"_s));
    EXPECT_EQ(visible(), QStringList{u"jun"_s});
    ASSERT_TRUE(introShown()) << "the first friend laid over the calendar brings the explanation";
    // Dismissed here so that the next introShown() can only mean a newly opened sheet.
    tap(m_window->findChild<QWidget *>(u"friend-intro-ok"_s));
    EXPECT_FALSE(introShown());

    holdFriend(u"mina"_s);
    tap(m_window->findChild<QWidget *>(u"menu-toggle-overlay"_s));
    EXPECT_EQ(visible(), (QStringList{u"jun"_s, u"mina"_s}));
    EXPECT_FALSE(introShown()) << "shown once";

    holdFriend(u"jun"_s);
    EXPECT_EQ(textOf(u"menu-toggle-overlay"_s), u"준 님 겹쳐 보기 끄기"_s);
    tap(m_window->findChild<QWidget *>(u"menu-toggle-overlay"_s));
    EXPECT_EQ(visible(), QStringList{u"mina"_s});

    holdFriend(u"sora"_s);
    tap(m_window->findChild<QWidget *>(u"menu-only-friend"_s));
    EXPECT_EQ(visible(), QStringList{u"sora"_s});
    // Three of the four choices turned somebody on, but the flag was stored for the first alone.
    EXPECT_EQ(m_overlayPrefs->stores, 1);
}

// Each case acts on jun: onBefore lists who is on before the menu opens, entry is the key of the
// menu line tapped, and intro says whether the explanation is expected.
struct IntroCase {
    const char *what;
    QStringList onBefore;
    QString entry;
    bool intro;
};

class CalendarOverlayIntro : public CalendarOverlay, public ::testing::WithParamInterface<IntroCase>
{
};

TEST_P(CalendarOverlayIntro, ComesOnlyWhenAFriendIsTurnedOn)
{
    const IntroCase &test = GetParam();
    // Turns friends on past the menu, which must not count as a first use: the cases without an
    // intro expect no store at all.
    showOnOverlay(test.onBefore);
    open();
    holdFriend(u"jun"_s);
    tap(m_window->findChild<QWidget *>(test.entry));
    EXPECT_EQ(introShown(), test.intro);
    EXPECT_EQ(m_overlayPrefs->stores, test.intro ? 1 : 0);
}

// Showing only jun while mina is on turns jun on, so the intro is due. With jun and mina both on,
// the same entry merely removes mina, and nobody is newly turned on.
INSTANTIATE_TEST_SUITE_P(
    Choices, CalendarOverlayIntro,
    ::testing::Values(IntroCase{"turning a friend on", {}, u"menu-toggle-overlay"_s, true},
                      IntroCase{"turning a friend off", {u"jun"_s}, u"menu-toggle-overlay"_s, false},
                      IntroCase{"only a friend who was off", {u"mina"_s}, u"menu-only-friend"_s, true},
                      IntroCase{"only a friend who was on", {u"jun"_s, u"mina"_s}, u"menu-only-friend"_s, false}));

TEST_F(CalendarOverlay, TheIntroOpensOnlyOnceItsFlagIsStored)
{
    // Holding the store separates its start from its end: stores is already 1 while the sheet is
    // still absent, and resolving the hold lets it open.
    m_overlayPrefs->storeHold.emplace();
    open();
    holdFriend(u"jun"_s);
    tap(m_window->findChild<QWidget *>(u"menu-toggle-overlay"_s));
    EXPECT_EQ(m_overlayPrefs->stores, 1);
    EXPECT_FALSE(introShown()) << "the flag is still being stored";
    m_overlayPrefs->storeHold->resolve(true);
    settle();
    EXPECT_TRUE(introShown());
}

TEST_F(CalendarOverlay, AFriendsCalendarCarriesTheOverlaySwitch)
{
    open();
    tapKey(u"picker-jun"_s);
    // The same pointer serves both taps, so the switch has to be updated in place and not rebuilt
    // when the overlay changes.
    auto *overlay = m_window->findChild<ToggleSwitch *>(u"friend-overlay-switch"_s);
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(overlay->isVisibleTo(m_window.get()));
    EXPECT_FALSE(overlay->isOn());

    tap(overlay);
    EXPECT_EQ(visible(), QStringList{u"jun"_s});
    EXPECT_TRUE(overlay->isOn());
    EXPECT_TRUE(introShown());
    tap(m_window->findChild<QWidget *>(u"friend-intro-ok"_s));

    tap(overlay);
    EXPECT_TRUE(visible().isEmpty());
    EXPECT_FALSE(overlay->isOn());
}

// Leaves the constructor argument out, so the overlay's switch stays at the fixture's default,
// which this test needs to be off.
class CalendarOverlayOff : public test::CalendarFriendsTest
{
};

TEST_F(CalendarOverlayOff, WithTheOverlayOffAFriendsCalendarHasNoSwitchAndNoMenu)
{
    open();
    tapKey(u"picker-jun"_s);
    const auto *overlay = m_window->findChild<ToggleSwitch *>(u"friend-overlay-switch"_s);
    // The switch exists but is hidden, so it is found first and then checked for visibility. The
    // menu entry below is not created at all.
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->isVisibleTo(m_window.get()));

    holdKey(u"picker-mina"_s);
    EXPECT_EQ(m_window->findChild<QWidget *>(u"menu-toggle-overlay"_s), nullptr);
}

} // namespace
} // namespace velto
