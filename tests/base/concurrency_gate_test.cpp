/*
 * Checks that a gate admits coroutines up to its limit and serves the rest in order of arrival.
 * Each call of holding stays inside until its Pending is resolved; the coroutine then ends and its
 * pass lets the next one in. This happens within resolve, so the expectations need no event loop.
 */
#include "base/concurrency_gate.h"
#include "support/pending.h"

#include <QCoro/QCoroTask>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace velto {
namespace {

// Takes a pass, notes its number, and holds the pass until the test lets it go.
QCoro::Task<> holding(ConcurrencyGate &gate, int number, std::vector<int> &entered, test::Pending<bool> release)
{
    // A local of the coroutine, so the pass is given back when the body ends.
    const ConcurrencyGate::Pass pass = co_await gate.enter();
    entered.push_back(number);
    co_await release;
}

TEST(ConcurrencyGate, LetsTheLimitThroughAndTheRestInTheOrderTheyCame)
{
    ConcurrencyGate gate(2);
    std::vector<int> entered;
    std::vector<test::Pending<bool>> releases(5);
    for (int number = 0; number < 4; ++number)
        (void)holding(gate, number, entered, releases[number]);
    EXPECT_EQ(entered, (std::vector<int>{0, 1}));

    releases[1].resolve(true);
    EXPECT_EQ(entered, (std::vector<int>{0, 1, 2})) << "a freed place goes to the one that waited longest";

    (void)holding(gate, 4, entered, releases[4]);
    // Numbers 3 and 4 both wait here, and only 3 may take the freed place.
    releases[0].resolve(true);
    EXPECT_EQ(entered, (std::vector<int>{0, 1, 2, 3})) << "a newcomer waits behind those already waiting";

    releases[2].resolve(true);
    releases[3].resolve(true);
    EXPECT_EQ(entered, (std::vector<int>{0, 1, 2, 3, 4}));
    releases[4].resolve(true);

    std::vector<int> later;
    // Shared by both newcomers: with a limit of 2 they both enter only if no place was lost above.
    test::Pending<bool> hold;
    (void)holding(gate, 5, later, hold);
    (void)holding(gate, 6, later, hold);
    EXPECT_EQ(later, (std::vector<int>{5, 6})) << "every place is free again";
    hold.resolve(true);
}

TEST(ConcurrencyGate, APassMayOutliveItsGate)
{
    auto gate = std::make_unique<ConcurrencyGate>(1);
    std::vector<int> entered;
    test::Pending<bool> release;
    (void)holding(*gate, 0, entered, release);
    // The coroutine still holds its pass, which is destroyed after the gate when release resolves.
    gate.reset();
    release.resolve(true);
    EXPECT_EQ(entered, std::vector<int>{0});
}

} // namespace
} // namespace velto
