/*
 * Decides whether a tab's tour may start, moves it through its steps and records which steps were
 * seen. A start keeps the steps whose control is registered, drops the seen ones unless a replay
 * was asked for, and puts the rest into the state. Moving on or dropping a step replaces that
 * state, and ending the tour clears it and may save the ids. Seen steps are kept in the store and
 * also in memory for this run. A wait on the store can outlast the notifier or let another tour
 * begin, so conditions are checked again afterwards.
 */
#include "tour_providers.h"

#include "base/scheduler_wait.h"
#include "base/task_launcher.h"
#include "providers/account/account_providers.h"
#include "providers/capture/capture_providers.h"
#include "providers/chat/chat_state_providers.h"
#include "providers/friends/friend_providers.h"
#include "providers/look/background_save.h"
#include "providers/shell/shell_providers.h"

#include <algorithm>
#include <chrono>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace velto {

namespace {

// User "local" and tab "x" give "local:x". With the user in the key, a replay asked for under one
// account does not start a tour for the next.
[[nodiscard]] QString replayKey(const QString &user, const QString &tab)
{
    return user + u':' + tab;
}

} // namespace

const state::Provider<std::shared_ptr<TourRegistry>> tourRegistryProvider =
    state::provider<std::shared_ptr<TourRegistry>>("tourRegistryProvider",
                                                   [](state::Ref &) { return std::make_shared<TourRegistry>(); });

const state::Provider<std::shared_ptr<TourPrefs>> tourPrefsProvider = state::provider<std::shared_ptr<TourPrefs>>(
    "tourPrefsProvider", [](state::Ref &) { return std::make_shared<SharedTourPrefs>(); });

// Answers true at once and leaves the stored switch to a later task. The captured token keeps the
// posted call from touching a notifier that is gone by the time it runs.
bool TourAutoNotifier::build(state::Ref &)
{
    // After the build: a store that answers at once must not set the state while it is built.
    container().scheduler().post([this, alive = alive()] {
        if (alive)
            launchTask(load());
    });
    return true;
}

void TourAutoNotifier::set(bool enabled)
{
    // Set before the save, so that a load still waiting for the store finds it and leaves the
    // user's choice alone.
    m_switched = true;
    setState(enabled);
    const std::shared_ptr<TourPrefs> prefs = container().read(tourPrefsProvider);
    runInBackground(prefs, prefs->setAutoEnabled(enabled));
}

QCoro::Task<> TourAutoNotifier::load()
{
    // Taken before the wait, since the notifier may be gone after it. The test below asks the
    // token first because m_switched is a member.
    const state::AliveToken alive = this->alive();
    const std::shared_ptr<TourPrefs> prefs = container().read(tourPrefsProvider);
    const bool stored = co_await prefs->autoEnabled();
    // The user's switch is newer than the stored one.
    if (alive && !m_switched)
        setState(stored);
}

const state::NotifierProvider<TourAutoNotifier> tourAutoProvider =
    state::notifierProvider<TourAutoNotifier>("tourAutoProvider");

TourState TourController::build(state::Ref &)
{
    return {};
}

QString TourController::userKey() const
{
    return container().read(signedInUserIdProvider).value_or(u"local"_s);
}

QCoro::Task<> TourController::maybeStart(QString tab)
{
    if (state().active())
        co_return;
    // The user is fixed before the waits, so a change of account during them cannot mix one user's
    // seen steps with another's replay.
    const QString user = userKey();
    const QString replay = replayKey(user, tab);
    const bool replaying = m_replays.contains(replay);
    const QList<TourStep> &steps = tourStepsOf(tab);
    const std::shared_ptr<TourRegistry> registry = container().read(tourRegistryProvider);
    QList<TourStep> showing;
    std::copy_if(steps.cbegin(), steps.cend(), std::back_inserter(showing),
                 [&registry](const TourStep &step) { return registry->contextOf(step.id) != nullptr; });
    // A replay asked for is not used up here: it leaves m_replays only when a tour really starts,
    // so a later visit with controls on screen still gets it.
    if (showing.isEmpty())
        co_return;

    bool onlyNew = false;
    if (!replaying) {
        const state::AliveToken alive = this->alive();
        const std::shared_ptr<TourPrefs> prefs = container().read(tourPrefsProvider);
        // The stored switch: the holder may not have loaded it yet.
        const bool enabled = co_await prefs->autoEnabled();
        if (!alive || !enabled)
            co_return;
        const OrderedSet<QString> seen = co_await seenOf(prefs, user, tab);
        if (!alive)
            co_return;
        showing.removeIf([&seen](const TourStep &step) { return seen.contains(step.id); });
        if (showing.isEmpty())
            co_return;
        // Judged over all the tab's steps, not just those with a control. With steps a, b, c and a
        // seen, b and c are shown and this is true; with none seen it is false, as it is for a
        // replay.
        onlyNew =
            std::any_of(steps.cbegin(), steps.cend(), [&seen](const TourStep &step) { return seen.contains(step.id); });
    }
    // There is no wait between this check and setState, so no other tour can slip in between.
    if (state().active())
        co_return;
    m_replays.remove(replay);
    setState(TourState{.screen = tab, .steps = showing, .index = 0, .onlyNew = onlyNew});
}

QCoro::Task<OrderedSet<QString>> TourController::seenOf(std::shared_ptr<TourPrefs> prefs, QString user, QString tab)
{
    // The ids of this run are a member, so they are merged only while the controller lives.
    // Otherwise the stored set is returned as it is, and maybeStart stops at its own check.
    const state::AliveToken alive = this->alive();
    OrderedSet<QString> seen = co_await prefs->seen(user);
    if (!alive)
        co_return seen;
    // A finished tour saves in the background, so its ids can be here before the store has them;
    // without them a quick return to the tab would show the same steps again.
    for (const QString &id : m_seenThisRun)
        seen.insert(id);
    const QList<TourStep> &steps = tourStepsOf(tab);
    if (std::any_of(steps.cbegin(), steps.cend(), [&seen](const TourStep &step) { return seen.contains(step.id); }))
        co_return seen;
    // From here on only parameters and locals are used, so the token need not be asked again.
    if (!co_await prefs->legacyDone(user, tab))
        co_return seen;
    // A tab finished before steps were remembered one by one: its steps of that time count as seen,
    // later ones are still new.
    QStringList before;
    // With steps of versions 1, 1 and 2, the first two become seen and the third is still shown.
    for (const TourStep &step : steps) {
        if (step.version <= 1)
            before.append(step.id);
    }
    // The ids are added before the old mark is cleared. Stopping between the two leaves both in
    // the store; the other way round, the record that the tab was finished would be lost.
    co_await prefs->addSeen(user, before);
    co_await prefs->clearLegacy(user, tab);
    for (const QString &id : before)
        seen.insert(id);
    co_return seen;
}

void TourController::next()
{
    const TourState now = state();
    if (!now.active())
        return;
    if (now.isLast())
        finish();
    else
        setState(now.at(now.index + 1));
}

void TourController::back()
{
    const TourState now = state();
    if (now.active() && now.index > 0)
        setState(now.at(now.index - 1));
}

void TourController::finish()
{
    end(true);
}

void TourController::dismiss()
{
    end(false);
}

void TourController::dropCurrent()
{
    const TourState now = state();
    if (!now.active())
        return;
    QList<TourStep> rest = now.steps;
    rest.removeAt(now.index);
    // The state still holds the dropped step, which the finish marks seen with the others.
    if (rest.isEmpty()) {
        finish();
        return;
    }
    // The next step moves into the dropped one's place, so the index mostly stays. Dropping index
    // 2 of three steps leaves two, and 2 is clamped to 1, the step before.
    const int index = std::clamp(now.index, 0, static_cast<int>(rest.size()) - 1);
    setState(TourState{.screen = now.screen, .steps = rest, .index = index, .onlyNew = now.onlyNew});
}

void TourController::end(bool markSeen)
{
    // Read before the state is cleared, which takes the steps with it.
    const QStringList ids = tourStepIds(state().steps);
    setState(TourState{});
    if (!markSeen || ids.isEmpty())
        return;
    for (const QString &id : ids)
        m_seenThisRun.insert(id);
    const std::shared_ptr<TourPrefs> prefs = container().read(tourPrefsProvider);
    runInBackground(prefs, prefs->addSeen(userKey(), ids));
}

QCoro::Task<> TourController::replay(QString tab)
{
    const QStringList ids = tourStepIds(tourStepsOf(tab));
    // Taken out of memory too, or seenOf would merge the ids back into what the store returns.
    for (const QString &id : ids)
        m_seenThisRun.remove(id);
    const QString user = userKey();
    const state::AliveToken alive = this->alive();
    const std::shared_ptr<TourPrefs> prefs = container().read(tourPrefsProvider);
    co_await prefs->removeSeen(user, ids);
    // With no step seen, an old mark left here would make seenOf count the early steps as seen
    // again.
    co_await prefs->clearLegacy(user, tab);
    if (alive)
        m_replays.insert(replayKey(user, tab));
}

const state::NotifierProvider<TourController> tourControllerProvider =
    state::notifierProvider<TourController>("tourControllerProvider");

const state::Provider<QList<NavTab>> touredTabsProvider =
    state::provider<QList<NavTab>>("touredTabsProvider", [](state::Ref &ref) {
        const bool friends = ref.watch(friendServiceProvider) != nullptr;
        const bool capture = ref.watch(captureServiceProvider) != nullptr;
        const bool social = ref.watch(chatServiceProvider) != nullptr;
        QList<NavTab> tabs;
        for (const NavTab tab : NavTab::values()) {
            // Each clause restricts only its own tab and is true for the others, so a tab named in
            // none of them passes without a service.
            const bool shown = (tab != NavTab::friends || friends) && (tab != NavTab::capture || capture) &&
                               (tab != NavTab::social || social);
            if (shown)
                tabs.append(tab);
        }
        return tabs;
    });

QCoro::Task<> startReplayedTour(state::Container &container, NavTab tab)
{
    if (tab != NavTab::settings) {
        container.notifier(navTabRequestProvider).request(tab);
        co_return;
    }
    // The container is held by reference across this wait and must outlive it. The controller is
    // fetched afterwards, so it is the one current then.
    co_await waitOn(container.scheduler(), 500ms);
    co_await container.notifier(tourControllerProvider).maybeStart(tab.name());
}

} // namespace velto
