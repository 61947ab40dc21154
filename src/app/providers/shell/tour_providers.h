#pragma once

#include "base/ordered_map.h"
#include "models/nav_tab.h"
#include "models/tour_registry.h"
#include "models/tour_state.h"
#include "services/prefs/tour_prefs.h"
#include "state/state.h"

#include <QList>
#include <QString>

#include <QCoro/QCoroTask>

#include <memory>

// The guided tour's state: the views it can point at, the switch for tours that start by
// themselves, and the tour on screen. The home shell starts a tab's tour shortly after the tab is
// shown and ends it when the user leaves the tab; the overlay draws it and moves it on.
namespace velto {

// The one registry of the run, which the window's views register in (setTourScope).
extern const state::Provider<std::shared_ptr<TourRegistry>> tourRegistryProvider;
extern const state::Provider<std::shared_ptr<TourPrefs>> tourPrefsProvider;

// Whether tours start by themselves: true until the stored switch is loaded, unless the user
// switched it meanwhile. A change is in effect at once and saved without waiting.
class TourAutoNotifier final : public state::Notifier<bool>
{
public:
    bool build(state::Ref &ref) override;
    void set(bool enabled);

private:
    [[nodiscard]] QCoro::Task<> load();

    bool m_switched = false;
};

extern const state::NotifierProvider<TourAutoNotifier> tourAutoProvider;

// The tour on screen and what this run remembers besides the store: the steps marked seen (by
// whoever was signed in) and the replays asked for, per user and tab. The user is read at each use
// (the signed-in id, or "local"), so a change of user does not build the controller anew.
class TourController final : public state::Notifier<TourState>
{
public:
    TourState build(state::Ref &ref) override;

    // Starts the tab's tour when one of its steps has a control on screen and, unless the tab was
    // replayed, tours start by themselves and some of those steps are unseen. Nothing while a tour
    // runs, also one started while this waited for the store.
    [[nodiscard]] QCoro::Task<> maybeStart(QString tab);
    // The last step's next ends the tour as finish does.
    void next();
    void back();
    // Ends the tour and marks every step of the showing seen, the ones not reached too.
    void finish();
    void skip() { finish(); }
    // Ends the tour without marking anything, as when the user leaves the tab.
    void dismiss();
    // Leaves out the step shown, whose control is gone; it stays unseen, unless it was the last
    // step left, which ends the tour as finish does.
    void dropCurrent();
    // Forgets that the tab's steps were seen and has the tab's next maybeStart, for this user, show
    // them all whatever the switch says. It does not start the tour: see startReplayedTour.
    [[nodiscard]] QCoro::Task<> replay(QString tab);

private:
    [[nodiscard]] QString userKey() const;
    [[nodiscard]] QCoro::Task<OrderedSet<QString>> seenOf(std::shared_ptr<TourPrefs> prefs, QString user, QString tab);
    void end(bool markSeen);

    OrderedSet<QString> m_seenThisRun;
    OrderedSet<QString> m_replays;
};

extern const state::NotifierProvider<TourController> tourControllerProvider;

// The tabs whose tour can run now, in the tabs' order: the calendar and the settings always; the
// friends, capture and social tabs only with their services, without which each shows a notice in
// place of its screen and none of its steps has a control to point at.
extern const state::Provider<QList<NavTab>> touredTabsProvider;

// The help page's replay of a tab's tour, once TourController::replay is done and the page has
// closed what it pushed: the settings tab's tour starts half a second later over the page itself;
// any other tab is asked of the home shell, which starts its tour as it does on every visit.
[[nodiscard]] QCoro::Task<> startReplayedTour(state::Container &container, NavTab tab);

} // namespace velto
