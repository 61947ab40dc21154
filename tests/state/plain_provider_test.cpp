/*
 * Checks when providers made with provider() compute, when they keep their value and how a change
 * travels between them. The tests write to a source cell through set(), let the pending work run
 * with settle(), and compare counters raised inside the computations with the values that readers
 * and listeners got. Since the counters and vectors are captured by reference, they must outlive
 * the container that runs the lambdas. The last two tests cover failures: an exception reaches
 * readers directly and through a dependant, and a cycle is reported as a logic_error.
 */
#include "support/state_fixture.h"

#include <QList>
#include <QString>

#include <optional>
#include <stdexcept>

namespace velto::state {
namespace {

using PlainProviderTest = test::StateTest;

TEST_F(PlainProviderTest, IsBuiltOnFirstReadAndThenKept)
{
    int computations = 0;
    // The counter is part of the result, so a second computation would show up as 84 instead of
    // 42.
    const auto answer = provider<int>("answer", [&](Ref &) { return ++computations * 42; });
    const auto container = makeContainer();
    EXPECT_EQ(computations, 0);
    EXPECT_EQ(container->read(answer), 42);
    EXPECT_EQ(container->read(answer), 42);
    // Nothing listens to the provider, yet its value has to outlive the end of the turn.
    settle();
    EXPECT_EQ(container->read(answer), 42);
    EXPECT_EQ(computations, 1);
}

// A value type without operator==: every new value counts as a change.
struct Opaque {
    int parity;
};

TEST_F(PlainProviderTest, ComputesAgainOnlyWhenAWatchedValueReallyChanges)
{
    const auto source = notifierProvider<test::Cell<int>>("source");
    // Computes again on every change of source, but 0 to 2 gives 0 both times. That equal result
    // must stop the change here, before it reaches the dependent provider.
    const auto parity = provider<int>("parity", [&](Ref &ref) { return ref.watch(source) % 2; });
    const auto opaqueParity = provider<Opaque>("opaqueParity", [&](Ref &ref) { return Opaque{ref.watch(source) % 2}; });
    // Lives outside the provider, so the lists it returns are copies that share one block of
    // elements through QList's implicit sharing. This lets "no change" be recognised although
    // Opaque cannot be compared.
    const QList<Opaque> kept{{0}, {1}};
    const auto keptList = provider<QList<Opaque>>("keptList", [&](Ref &ref) {
        (void)ref.watch(source);
        return kept;
    });
    const auto newList =
        provider<QList<Opaque>>("newList", [&](Ref &ref) { return QList<Opaque>{{ref.watch(source) % 2}}; });

    enum class Way { watchParity, selectTens, watchOpaque, watchKeptList, watchNewList };
    struct Case {
        const char *name;
        Way way;
        int next;
        int expectedComputations;
    };
    // The source starts at 0 and moves to next; expectedComputations includes the first read, so 1
    // means the change did not get through. For the select cases, 0 / 10 and 5 / 10 are both 0,
    // while 15 / 10 is 1.
    const Case cases[] = {
        {"same parity", Way::watchParity, 2, 1},
        {"other parity", Way::watchParity, 1, 2},
        {"select gives the same", Way::selectTens, 5, 1},
        {"select gives another", Way::selectTens, 15, 2},
        {"no operator==: always a change", Way::watchOpaque, 2, 2},
        {"a list without operator== sharing the same elements: no change", Way::watchKeptList, 1, 1},
        {"a list without operator== made anew: a change", Way::watchNewList, 2, 2},
    };
    for (const Case &c : cases) {
        int computations = 0;
        const auto dependent = provider<int>("dependent", [&](Ref &ref) {
            ++computations;
            switch (c.way) {
            case Way::watchParity:
                return ref.watch(parity);
            case Way::selectTens:
                // The dependency is on the selected result, not on the source itself, so the
                // selector's return value decides whether to compute again.
                return ref.watch(source, [](int value) { return value / 10; });
            case Way::watchOpaque:
                return ref.watch(opaqueParity).parity;
            case Way::watchKeptList:
                return static_cast<int>(ref.watch(keptList).size());
            case Way::watchNewList:
                return ref.watch(newList).front().parity;
            }
            // Every Way has returned above; this gives the lambda a result on the path behind the
            // switch.
            return -1;
        });
        // A fresh container for each case puts source back to 0, although the provider objects are
        // shared by all cases.
        const auto container = makeContainer();
        (void)container->read(dependent);
        set(*container, source, c.next);
        (void)container->read(dependent);
        // Gives work left over from the change a chance to run, so that a surplus computation
        // would be counted too.
        settle();
        EXPECT_EQ(computations, c.expectedComputations) << c.name;
    }
}

TEST_F(PlainProviderTest, ReadingCreatesNoDependency)
{
    int computations = 0;
    const auto source = notifierProvider<test::Cell<int>>("source");
    const auto reader = provider<int>("reader", [&](Ref &ref) {
        ++computations;
        // Takes the current value without registering for changes, unlike watch.
        return ref.read(source);
    });
    const auto container = makeContainer();
    // Keeps reader in use, so a dependency made by mistake would compute it again during settle().
    const Subscription keep = container->listen(reader, [](int) {});
    set(*container, source, 7);
    settle();
    EXPECT_EQ(container->read(reader), 0);
    EXPECT_EQ(computations, 1);
}

TEST_F(PlainProviderTest, DependenciesAreCollectedAnewOnEveryComputation)
{
    int computations = 0;
    const auto useLeft = notifierProvider<test::Cell<bool>>("useLeft");
    const auto left = notifierProvider<test::Cell<int>>("left");
    const auto right = notifierProvider<test::Cell<int>>("right");
    const auto branch = provider<int>("branch", [&](Ref &ref) {
        ++computations;
        // One of the two cells is watched at a time, next to useLeft. With useLeft false that is
        // right, so a change of left has no effect until the switch.
        return ref.watch(useLeft) ? ref.watch(left) : ref.watch(right);
    });
    const auto container = makeContainer();
    std::vector<int> heard;
    const Subscription keep = container->listen(branch, [&](int value) { heard.push_back(value); });
    EXPECT_EQ(computations, 1);

    set(*container, left, 1); // not read by the current branch
    settle();
    EXPECT_EQ(computations, 1);

    set(*container, useLeft, true);
    settle();
    EXPECT_EQ(computations, 2);
    set(*container, right, 5); // no longer read
    settle();
    EXPECT_EQ(computations, 2);
    set(*container, left, 3);
    settle();
    EXPECT_EQ(computations, 3);
    // The listener does not hear the initial 0. Switching to left gives 1, which was set earlier
    // while left was not watched, and the last change gives 3.
    EXPECT_EQ(heard, (std::vector<int>{1, 3}));
}

TEST_F(PlainProviderTest, ADiamondComputesItsBottomOncePerChangeAndNeverSeesHalfAnUpdate)
{
    const auto top = notifierProvider<test::Cell<int>>("top");
    const auto plusOne = provider<int>("plusOne", [&](Ref &ref) { return ref.watch(top) + 1; });
    const auto twice = provider<int>("twice", [&](Ref &ref) { return ref.watch(top) * 2; });
    std::vector<std::pair<int, int>> seen;
    const auto bottom = provider<int>("bottom", [&](Ref &ref) {
        const int a = ref.watch(plusOne);
        const int b = ref.watch(twice);
        // Records what each computation saw. For top = t the pair is (t + 1, 2t), so b == 2 * (a -
        // 1) holds just when both come from the same t; going from 1 to 2, a half update would
        // give (3, 2).
        seen.emplace_back(a, b);
        return a + b;
    });
    const auto container = makeContainer();
    std::vector<int> heard;
    const Subscription keep = container->listen(bottom, [&](int value) { heard.push_back(value); });

    for (const int value : {1, 2, 5}) {
        set(*container, top, value);
        settle();
    }
    // One computation for listen() and one for each of the three changes. Computing once per
    // incoming path would give more.
    ASSERT_EQ(seen.size(), 4U);
    for (const auto &[a, b] : seen)
        EXPECT_EQ(b, 2 * (a - 1)) << a << ", " << b;
    // The sums for 1, 2 and 5 are 2 + 2, 3 + 4 and 6 + 10.
    EXPECT_EQ(heard, (std::vector<int>{4, 7, 16}));
}

TEST_F(PlainProviderTest, AFailureIsRaisedToReadersAndToWatchers)
{
    const auto failing = provider<int>(
        "failing", [](Ref &) -> int { throw std::runtime_error("broken"); }, Options{.retry = false});
    const auto dependent = provider<int>("dependent", [&](Ref &ref) { return ref.watch(failing) + 1; });
    const auto container = makeContainer();
    EXPECT_THROW((void)container->read(failing), std::runtime_error);
    EXPECT_THROW((void)container->read(dependent), std::runtime_error);
}

TEST_F(PlainProviderTest, AProviderThatDependsOnItselfIsAProgrammingError)
{
    // Two providers that refer to each other cannot both be built first. The lambda of pong
    // captures this optional by reference and opens it when it runs, by which time ping has been
    // assigned.
    std::optional<Provider<int>> ping;
    const auto pong = provider<int>("pong", [&](Ref &ref) { return ref.watch(*ping); });
    ping = provider<int>("ping", [&](Ref &ref) { return ref.watch(pong); });
    const auto container = makeContainer();
    EXPECT_THROW((void)container->read(*ping), std::logic_error);
    // Lets far more time pass than the first retry waits, to show that the error stays the same.
    advance(std::chrono::seconds(60));
    EXPECT_THROW((void)container->read(*ping), std::logic_error);
}

} // namespace
} // namespace velto::state
