/*
 * Checks when listeners are called and what they may do. A change is only noted when it is made;
 * the callbacks run when the turn is settled, and only if the value really differs. Since they run
 * outside the call that made the change, a callback may invalidate other providers, and the
 * resulting computations are finished in the same settle.
 */
#include "support/state_fixture.h"

namespace velto::state {
namespace {

using ListenTest = test::StateTest;

TEST_F(ListenTest, CallsBackOnRealChangesAndAtOnceWhenAsked)
{
    struct Case {
        const char *name;
        Fire fire;
        std::vector<int> expected;
    };
    // The cell starts at 0 and is set to 1, 1 and 2. The repeated 1 is no change, so the cases
    // differ only in the 0 delivered on listening.
    const Case cases[] = {
        {"on change", Fire::onChange, {1, 2}},
        {"immediately", Fire::immediately, {0, 1, 2}},
    };
    for (const Case &c : cases) {
        const auto cell = notifierProvider<test::Cell<int>>("cell");
        const auto container = makeContainer();
        std::vector<int> heard;
        const Subscription subscription = container->listen(
            cell, [&](int value) { heard.push_back(value); }, c.fire);
        for (const int value : {1, 1, 2}) {
            set(*container, cell, value);
            // Settles after every value, so each change is delivered before the next is made.
            settle();
        }
        EXPECT_EQ(heard, c.expected) << c.name;
    }
}

TEST_F(ListenTest, CallsBackAfterTheCallThatChangedTheValueNotInsideIt)
{
    const auto cell = notifierProvider<test::Cell<int>>("cell");
    const auto container = makeContainer();
    std::vector<int> heard;
    const Subscription subscription = container->listen(cell, [&](int value) { heard.push_back(value); });
    set(*container, cell, 1);
    EXPECT_TRUE(heard.empty());
    settle();
    EXPECT_EQ(heard, std::vector<int>{1});
}

TEST_F(ListenTest, ACancelledListenerHearsNothing)
{
    const auto cell = notifierProvider<test::Cell<int>>("cell");
    const auto container = makeContainer();
    int calls = 0;
    Subscription subscription = container->listen(cell, [&](int) { ++calls; });
    // Cancelled before the change is made, so not even the settle below may deliver it.
    subscription.cancel();
    set(*container, cell, 1);
    settle();
    EXPECT_EQ(calls, 0);
}

TEST_F(ListenTest, AListenerMayInvalidateAProvider)
{
    const auto inbox = notifierProvider<test::Cell<int>>("inbox");
    int fetches = 0;
    const auto rooms = provider<int>("rooms", [&](Ref &) { return ++fetches; });
    const auto container = makeContainer();
    std::vector<int> roomsHeard;
    const Subscription watchRooms = container->listen(rooms, [&](int value) { roomsHeard.push_back(value); });
    const Subscription refresh = container->listen(inbox, [&](int) { container->invalidate(rooms); });
    set(*container, inbox, 1);
    settle();
    // Listening computed 1, which is not reported. The inbox callback then invalidates the rooms,
    // and the same settle both computes 2 and delivers it.
    EXPECT_EQ(roomsHeard, std::vector<int>{2});
}

TEST_F(ListenTest, AProviderMayListenWithoutWatchingAndInvalidateOthersOrItself)
{
    const auto photos = notifierProvider<test::Cell<int>>("photos");
    int downloaderBuilds = 0;
    int versions = 0;
    const auto version = provider<int>("version", [&](Ref &) { return ++versions; });
    const auto downloader = provider<std::monostate>("downloader", [&](Ref &ref) {
        ++downloaderBuilds;
        // Listening, unlike watching, creates no dependency: a new photo runs the callback but
        // does not build the downloader again, so its count stays at 1. The callback uses the ref
        // after the build has returned.
        ref.listen(photos, [&ref, &version](int) { ref.invalidate(version); });
        return std::monostate{};
    });
    int polls = 0;
    const auto poller = provider<int>("poller", [&](Ref &ref) {
        // The limit is what ends the chain: the first and second runs ask for another, the third
        // does not, so the value comes to rest at 3.
        if (++polls < 3)
            ref.invalidateSelf();
        return polls;
    });
    const auto container = makeContainer();
    const Subscription keepDownloader = container->listen(downloader, [](std::monostate) {});
    const Subscription keepVersion = container->listen(version, [](int) {});
    const Subscription keepPoller = container->listen(poller, [](int) {});
    set(*container, photos, 1);
    settle();
    EXPECT_EQ(downloaderBuilds, 1);
    EXPECT_EQ(container->read(version), 2);
    EXPECT_EQ(container->read(poller), 3);
}

} // namespace
} // namespace velto::state
