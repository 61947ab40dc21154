/*
 * Drives the tour controller through showing, moving, skipping, finishing and replaying, and
 * checks both its state and what it stores. A tour's steps come from the tab's table, narrowed to
 * those with a view in the registry and, outside a replay, to those not yet seen. The tests
 * therefore mount views and set the user or the stored switch first, then call maybeStart() or
 * replay(), which settle before returning. Seen ids are stored per user, under "local" when nobody
 * is signed in.
 */
#include "base/task_launcher.h"
#include "providers/account/account_providers.h"
#include "providers/shell/shell_providers.h"
#include "providers/shell/tour_providers.h"
#include "support/memory_tour_prefs.h"
#include "support/state_fixture.h"

#include <memory>
#include <vector>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace velto {
namespace {

// The controller over prefs in memory and a registry the test fills with stand-ins for views.
class TourProviders : public test::StateTest
{
protected:
    // Stands in for the account: the overridden user provider watches this cell, so signIn()
    // changes the user in a running container.
    static inline const auto userCell = state::notifierProvider<test::Cell<std::optional<QString>>>("user");

    // The container's first override captures this and returns m_prefs, which is declared before
    // m_container and so already exists here.
    TourProviders()
        : m_container(makeContainer(
              {state::overrideWith(tourPrefsProvider,
                                   [this](state::Ref &) -> std::shared_ptr<TourPrefs> { return m_prefs; }),
               state::overrideWith(signedInUserIdProvider, [](state::Ref &ref) { return ref.watch(userCell); })}))
    {
    }

    [[nodiscard]] TourController &controller() const { return m_container->notifier(tourControllerProvider); }
    [[nodiscard]] TourState tour() const { return m_container->read(tourControllerProvider); }
    [[nodiscard]] QStringList shownIds() const { return tourStepIds(tour().steps); }

    // Views on screen for these steps.
    void mount(const QStringList &ids)
    {
        // The registry gets a plain pointer while m_views owns the object. Mounting an id again
        // adds a second view for it.
        for (const QString &id : ids) {
            m_views.push_back(std::make_unique<QObject>());
            m_container->read(tourRegistryProvider)->add(id, m_views.back().get());
        }
    }
    void unmount(const QString &id)
    {
        const std::shared_ptr<TourRegistry> registry = m_container->read(tourRegistryProvider);
        // Takes views away until none is left for the id, since it may have been mounted more than
        // once. The objects themselves stay in m_views.
        while (QObject *view = registry->contextOf(id))
            registry->remove(id, view);
    }
    void signIn(const std::optional<QString> &user) { set(*m_container, userCell, user); }

    void maybeStart(const QString &tab)
    {
        // The task may still be waiting after settle() if a test holds the stored switch open.
        launchTask(controller().maybeStart(tab));
        settle();
    }
    void replay(const QString &tab)
    {
        launchTask(controller().replay(tab));
        settle();
    }

    std::shared_ptr<test::MemoryTourPrefs> m_prefs = std::make_shared<test::MemoryTourPrefs>();
    std::unique_ptr<state::Container> m_container;
    std::vector<std::unique_ptr<QObject>> m_views;
};

[[nodiscard]] QStringList idsOf(QStringView tab)
{
    return tourStepIds(tourStepsOf(tab));
}

TEST_F(TourProviders, TheFirstVisitShowsEveryStepOnScreenInTableOrder)
{
    // Mounted in another order than the table's, and with a step of another tab: the tour must
    // sort the first three and leave friends.add out.
    mount({u"shell.menu"_s, u"calendar.grid"_s, u"calendar.new"_s, u"friends.add"_s});
    maybeStart(u"calendar"_s);
    ASSERT_TRUE(tour().active());
    EXPECT_EQ(tour().screen, u"calendar"_s);
    EXPECT_EQ(shownIds(), (QStringList{u"calendar.new"_s, u"calendar.grid"_s, u"shell.menu"_s}));
    EXPECT_EQ(tour().index, 0);
    EXPECT_FALSE(tour().onlyNew);
}

TEST_F(TourProviders, ATabWithNothingOnScreenGetsNoTourAndNothingIsStored)
{
    mount({u"friends.add"_s});
    maybeStart(u"calendar"_s);
    EXPECT_FALSE(tour().active());
    maybeStart(u"settings"_s);
    EXPECT_FALSE(tour().active());
    // Had anything been stored, the steps would count as seen before anyone saw them.
    EXPECT_TRUE(m_prefs->stored.isEmpty());
}

TEST_F(TourProviders, SkippingMarksTheWholeShowingSeenForGood)
{
    mount({u"calendar.new"_s, u"calendar.today"_s, u"calendar.grid"_s});
    maybeStart(u"calendar"_s);
    // Skipped on the first of three steps, yet all three are stored.
    controller().skip();
    settle();
    EXPECT_FALSE(tour().active());
    EXPECT_EQ(m_prefs->stored.value(u"local"_s),
              (QStringList{u"calendar.new"_s, u"calendar.today"_s, u"calendar.grid"_s}))
        << "also the steps not reached, under the user key of nobody signed in";
    maybeStart(u"calendar"_s);
    EXPECT_FALSE(tour().active());

    // The three skipped steps are still mounted but already seen, which leaves just this one and
    // makes the showing onlyNew.
    mount({u"calendar.dayList"_s});
    maybeStart(u"calendar"_s);
    EXPECT_EQ(shownIds(), QStringList{u"calendar.dayList"_s}) << "a step new on screen";
    EXPECT_TRUE(tour().onlyNew);
}

TEST_F(TourProviders, LeavingTheTabEndsTheTourWithoutMarkingAndItStartsAgainFromTheFirstUnseen)
{
    mount(idsOf(u"friends"));
    maybeStart(u"friends"_s);
    // Moves off the first step, so that the index of 0 after the restart shows that the position
    // was not kept.
    controller().next();
    controller().dismiss();
    EXPECT_FALSE(tour().active());
    EXPECT_TRUE(m_prefs->stored.isEmpty());
    maybeStart(u"friends"_s);
    EXPECT_EQ(shownIds(), idsOf(u"friends"));
    EXPECT_EQ(tour().index, 0);
}

TEST_F(TourProviders, MovesWithinATourFollowTheStateTable)
{
    mount(idsOf(u"friends"));
    // No tour has been started yet, so each of these calls must leave the state as it was.
    controller().next();
    controller().back();
    controller().dropCurrent();
    EXPECT_EQ(tour(), TourState()) << "nothing moves an inactive tour";

    maybeStart(u"friends"_s);
    controller().back();
    EXPECT_EQ(tour().index, 0) << "back on the first step";
    controller().next();
    EXPECT_EQ(tour().step()->id, u"friends.add"_s);
    controller().back();
    EXPECT_EQ(tour().index, 0);
    // The friends tab has three steps, code, add and list, so two moves from index 0 reach the
    // last one.
    controller().next();
    controller().next();
    EXPECT_TRUE(tour().isLast());
    controller().next();
    // Finishing stores the ids in a task, so the prefs are compared only after settling.
    settle();
    EXPECT_FALSE(tour().active()) << "next on the last step finishes";
    EXPECT_EQ(m_prefs->stored.value(u"local"_s), idsOf(u"friends"));
}

TEST_F(TourProviders, AStepWhoseControlIsGoneIsDroppedAndStaysUnseen)
{
    mount(idsOf(u"friends"));
    maybeStart(u"friends"_s);
    controller().next();
    // Drops friends.add at index 1, and friends.list moves up into its place.
    controller().dropCurrent();
    EXPECT_EQ(shownIds(), (QStringList{u"friends.code"_s, u"friends.list"_s}));
    EXPECT_EQ(tour().step()->id, u"friends.list"_s) << "on with the step after";
    controller().finish();
    settle();
    // The dropped step is not among the stored ids, so it can be shown on a later visit.
    EXPECT_EQ(m_prefs->stored.value(u"local"_s), (QStringList{u"friends.code"_s, u"friends.list"_s}));

    // Leaves friends.add as the only view on screen, for a tour of a single step.
    unmount(u"friends.code"_s);
    unmount(u"friends.list"_s);
    maybeStart(u"friends"_s);
    EXPECT_EQ(shownIds(), QStringList{u"friends.add"_s});
    // With no other step to go on to, dropping ends the tour and marks this one; otherwise the
    // same step would be offered at the next visit.
    controller().dropCurrent();
    settle();
    EXPECT_FALSE(tour().active());
    EXPECT_TRUE(m_prefs->stored.value(u"local"_s).contains(u"friends.add"_s)) << "the last step left is marked";
}

TEST_F(TourProviders, TheStoredSwitchDecidesNotTheHolder)
{
    mount(idsOf(u"friends"));
    m_prefs->autoOn = false;
    // The first read gives true and starts loading; the stored false arrives later. Starting a
    // tour has to go by the stored value.
    EXPECT_TRUE(m_container->read(tourAutoProvider)) << "on until loaded";
    maybeStart(u"friends"_s);
    EXPECT_FALSE(tour().active());
    EXPECT_FALSE(m_container->read(tourAutoProvider)) << "the stored switch, once loaded";

    m_container->notifier(tourAutoProvider).set(true);
    settle();
    EXPECT_TRUE(m_prefs->autoOn) << "saved";
    maybeStart(u"friends"_s);
    EXPECT_TRUE(tour().active());
}

TEST_F(TourProviders, SwitchingWhileTheStoredSwitchLoadsKeepsTheUsersChoice)
{
    // Holds the load open, so that the user's choice falls between its start and its answer.
    m_prefs->heldAuto.emplace();
    EXPECT_TRUE(m_container->read(tourAutoProvider));
    settle();
    m_container->notifier(tourAutoProvider).set(false);
    // The late answer says true and must not replace the false chosen meanwhile, neither in the
    // holder nor in the store.
    m_prefs->heldAuto->resolve(true);
    settle();
    EXPECT_FALSE(m_container->read(tourAutoProvider));
    EXPECT_FALSE(m_prefs->autoOn);
}

TEST_F(TourProviders, AReplayedTabShowsAllItsStepsOnceWhateverTheSwitchAndSeenIds)
{
    mount(idsOf(u"friends"));
    // Includes a step of another tab, to show that the replay forgets only the ids of its own.
    m_prefs->stored[u"u1"_s] = idsOf(u"friends") + QStringList{u"calendar.new"_s};
    m_prefs->legacy[u"u1_friends"_s] = true;
    // With the switch off, only a replay can start a tour, so the second maybeStart() shows
    // whether the replay is used up.
    m_prefs->autoOn = false;
    signIn(u"u1"_s);
    replay(u"friends"_s);
    EXPECT_EQ(m_prefs->stored.value(u"u1"_s), QStringList{u"calendar.new"_s}) << "the tab's ids forgotten";
    EXPECT_FALSE(m_prefs->legacy.contains(u"u1_friends"_s));

    maybeStart(u"friends"_s);
    EXPECT_EQ(shownIds(), idsOf(u"friends"));
    EXPECT_FALSE(tour().onlyNew);
    controller().finish();
    maybeStart(u"friends"_s);
    EXPECT_FALSE(tour().active()) << "the replay was used up";
}

TEST_F(TourProviders, AReplayWaitsForItsStepsToBeOnScreenAndForItsUser)
{
    // Asked for while nobody is signed in and nothing is mounted. The attempt that follows finds
    // no steps and must not use the replay up.
    replay(u"friends"_s);
    maybeStart(u"friends"_s);
    EXPECT_FALSE(tour().active()) << "nothing on screen";

    mount(idsOf(u"friends"));
    signIn(u"u2"_s);
    // Off from here on, so a tour that starts can only come from the pending replay.
    m_prefs->autoOn = false;
    maybeStart(u"friends"_s);
    EXPECT_FALSE(tour().active()) << "the replay was asked for nobody signed in";
    signIn(std::nullopt);
    maybeStart(u"friends"_s);
    EXPECT_EQ(shownIds(), idsOf(u"friends")) << "still pending";
}

TEST_F(TourProviders, AReplayStaysPendingWhileAnotherTourRuns)
{
    mount(idsOf(u"friends") + QStringList{u"social.list"_s});
    // Two replays are pending at once, one for each tab, and the second must not push the first
    // out.
    replay(u"friends"_s);
    replay(u"social"_s);
    maybeStart(u"social"_s);
    // Comes while the social tour runs: it must neither replace that tour nor use up the friends
    // replay.
    maybeStart(u"friends"_s);
    EXPECT_EQ(tour().screen, u"social"_s) << "a running tour stays";
    controller().dismiss();
    m_prefs->autoOn = false;
    maybeStart(u"friends"_s);
    EXPECT_EQ(tour().screen, u"friends"_s);
}

TEST_F(TourProviders, ATourStartedWhileTheStoreWasReadIsKept)
{
    mount(idsOf(u"friends") + QStringList{u"social.list"_s});
    // The first maybeStart() stops here, waiting for the stored switch.
    m_prefs->heldAuto.emplace();
    maybeStart(u"friends"_s);
    EXPECT_FALSE(tour().active());
    // The replay does not wait for the switch, so its tour starts while the friends attempt is
    // still held.
    replay(u"social"_s);
    maybeStart(u"social"_s);
    ASSERT_EQ(tour().screen, u"social"_s);
    // Lets the friends attempt go on with the switch on; it has to notice that a tour is running
    // by now and give way.
    m_prefs->heldAuto->resolve(true);
    settle();
    EXPECT_EQ(tour().screen, u"social"_s);
    EXPECT_EQ(shownIds(), QStringList{u"social.list"_s});
}

TEST_F(TourProviders, AnOldDoneFlagCountsTheStepsOfItsTimeAsSeen)
{
    mount(idsOf(u"calendar"));
    // The old flag has one key for user and tab together, here "local" and "calendar".
    m_prefs->legacy[u"local_calendar"_s] = true;
    maybeStart(u"calendar"_s);
    // The old flag covers every calendar step except calendar.memoDay. Their ids are stored in
    // place of the flag, which leaves that one step to show.
    QStringList versionOne = idsOf(u"calendar");
    versionOne.removeOne(u"calendar.memoDay"_s);
    EXPECT_EQ(m_prefs->stored.value(u"local"_s), versionOne);
    EXPECT_FALSE(m_prefs->legacy.contains(u"local_calendar"_s));
    EXPECT_EQ(shownIds(), QStringList{u"calendar.memoDay"_s});
    EXPECT_TRUE(tour().onlyNew);
}

TEST_F(TourProviders, AnOldDoneFlagIsLeftAloneOnceAStepOfTheTabIsSeen)
{
    mount(idsOf(u"calendar"));
    signIn(u"u1"_s);
    m_prefs->legacy[u"u1_calendar"_s] = true;
    // One seen step of the tab is enough for the flag to be ignored, so all the other steps are
    // still shown.
    m_prefs->stored[u"u1"_s] = {u"calendar.today"_s};
    maybeStart(u"calendar"_s);
    EXPECT_TRUE(m_prefs->legacy.value(u"u1_calendar"_s));
    EXPECT_EQ(shownIds().size(), idsOf(u"calendar").size() - 1);
    EXPECT_TRUE(tour().onlyNew);
}

TEST_F(TourProviders, StepsSeenInThisRunAreNotShownToTheNextUserEither)
{
    mount(idsOf(u"friends"));
    signIn(u"a"_s);
    maybeStart(u"friends"_s);
    controller().finish();
    settle();
    // Nothing is stored for this user. The steps are held back because the controller remembers,
    // across users, what it showed in this run.
    signIn(u"b"_s);
    maybeStart(u"friends"_s);
    EXPECT_FALSE(tour().active());
    EXPECT_FALSE(m_prefs->stored.contains(u"b"_s)) << "though not stored for that user";
    EXPECT_EQ(m_prefs->stored.value(u"a"_s), idsOf(u"friends"));
}

TEST_F(TourProviders, TheSettingsReplayStartsHalfASecondLaterOtherTabsThroughTheShell)
{
    mount({u"settings.list"_s});
    m_prefs->autoOn = false;
    replay(u"settings"_s);
    launchTask(startReplayedTour(*m_container, NavTab::settings));
    // The delay is 500 ms: nothing may start after 499, and the tour must be there one millisecond
    // later.
    advance(499ms);
    EXPECT_FALSE(tour().active());
    advance(1ms);
    EXPECT_EQ(tour().screen, u"settings"_s);

    // For another tab the call leaves a tab request, which is what the test reads, and no time has
    // to be advanced.
    launchTask(startReplayedTour(*m_container, NavTab::calendar));
    settle();
    EXPECT_EQ(m_container->read(navTabRequestProvider), std::optional<NavTab>(NavTab::calendar));
}

} // namespace
} // namespace velto
