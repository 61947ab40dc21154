/*
 * Checks the watch method of a Watcher, which ties callbacks to the life of a QObject. A callback
 * runs once at the call and then after changes, until the owner or the container is gone; both
 * ends are tested. Vectors and counters captured by reference record the calls.
 */
#include "support/state_fixture.h"

#include <QObject>

namespace velto::state {
namespace {

using WatcherTest = test::StateTest;

TEST_F(WatcherTest, CallsBackAtOnceAndOnChangesUntilItsOwnerIsGone)
{
    const auto cell = notifierProvider<test::Cell<int>>("cell");
    int disposals = 0;
    const auto shown = provider<int>(
        "shown",
        [&](Ref &ref) {
            ref.onDispose([&] { ++disposals; });
            return ref.watch(cell) * 10;
        },
        Options{.autoDispose = true});
    const auto container = makeContainer();
    auto owner = std::make_unique<QObject>();
    std::vector<int> heard;
    std::vector<bool> heardBig;
    Watcher *watcher = container->watcher(owner.get());
    watcher->watch(shown, [&](int value) { heard.push_back(value); });
    // Hears changes of the selected bool only: 0 and 10 give false, 20 turns it true, and 30
    // leaves it true, so there are two calls against four above.
    watcher->watch(
        shown, [](int value) { return value >= 20; }, [&](bool big) { heardBig.push_back(big); });

    for (const int value : {1, 2, 3}) {
        set(*container, cell, value);
        settle();
    }
    EXPECT_EQ(heard, (std::vector<int>{0, 10, 20, 30}));
    EXPECT_EQ(heardBig, (std::vector<bool>{false, true}));

    EXPECT_EQ(disposals, 3); // before each new computation

    owner.reset();
    set(*container, cell, 4);
    settle();
    EXPECT_EQ(heard.size(), 4U);
    EXPECT_EQ(disposals, 4); // nothing watches it any more
}

TEST_F(WatcherTest, OutlivingItsContainerIsHarmless)
{
    const auto cell = notifierProvider<test::Cell<int>>("cell");
    auto container = makeContainer();
    QObject owner;
    int calls = 0;
    container->watcher(&owner)->watch(cell, [&](int) { ++calls; });
    // The container goes first while the owner still lives, so the owner's later destruction meets
    // a container that no longer exists.
    container.reset();
    settle();
    // The one call is the immediate one made by watch().
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace velto::state
