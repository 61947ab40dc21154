/*
 * Checks how a stream provider turns the items and errors of a stream into an AsyncValue, and when
 * it subscribes and lets go. The test holds the Source and pushes into it, while the provider's
 * computation returns the matching stream. Delivery is queued, so a test has to settle() or
 * advance() after add() or addError() before it reads the outcome. The provider must be read or
 * listened to first, as that is what subscribes it.
 */
#include "base/value_stream.h"
#include "support/state_fixture.h"

#include <stdexcept>

namespace velto::state {
namespace {

using StreamProviderTest = test::StateTest;

TEST_F(StreamProviderTest, ShowsTheLatestItemAndKeepsItThroughAnError)
{
    const ValueStream<int>::Source source;
    const auto latest = streamProvider<int>(
        "latest", [&](Ref &) { return source.stream(); }, Options{.retry = false});
    const auto container = makeContainer();

    struct Step {
        const char *name;
        std::function<void()> act;
        bool loading;
        std::optional<int> latest;
        bool error;
    };
    // The steps share one container and build on each other, so their order matters. The error
    // step still expects 2, the item of the step before, and the item after it clears the error.
    const Step steps[] = {
        {"nothing yet", [] {}, true, std::nullopt, false},
        {"first item", [&] { source.add(1); }, false, 1, false},
        {"second item", [&] { source.add(2); }, false, 2, false},
        {"error", [&] { source.addError(std::make_exception_ptr(std::runtime_error("offline"))); }, false, 2, true},
        {"item after the error", [&] { source.add(3); }, false, 3, false},
    };
    for (const Step &step : steps) {
        step.act();
        // Delivers what the step queued; for the first step there is nothing to deliver, and the
        // read below starts the subscription.
        settle();
        const AsyncValue<int> value = container->read(latest);
        EXPECT_EQ(value.isLoading(), step.loading) << step.name;
        EXPECT_EQ(value.latest(), step.latest) << step.name;
        EXPECT_EQ(value.hasError(), step.error) << step.name;
    }
}

TEST_F(StreamProviderTest, TakesListStreamsAndSingleValueStreams)
{
    const ListStream<int>::Source lists;
    const auto listProvider = streamProvider<QList<int>>("lists", [&](Ref &) { return lists.stream(); });
    const auto single = streamProvider<int>("single", [](Ref &) { return ValueStream<int>::just(9); });
    const auto container = makeContainer();
    (void)container->read(listProvider);
    (void)container->read(single);
    // Both providers were read above, so the list stream already has its subscriber when this item
    // is added.
    lists.add({1, 2, 3});
    settle();
    EXPECT_EQ(container->read(listProvider).latest(), (QList<int>{1, 2, 3}));
    EXPECT_EQ(container->read(single).latest(), 9);
}

TEST_F(StreamProviderTest, TheSubscriptionEndsWhenTheProviderComputesAgainOrIsDisposed)
{
    const ValueStream<int>::Source first;
    const ValueStream<int>::Source second;
    const auto useSecond = notifierProvider<test::Cell<bool>>("useSecond");
    const auto latest = streamProvider<int>(
        "latest", [&](Ref &ref) { return ref.watch(useSecond) ? second.stream() : first.stream(); },
        Options{.autoDispose = true});
    const auto container = makeContainer();
    // Held by pointer so that the test can end the listening at a chosen moment with reset().
    auto subscription = std::make_unique<Subscription>(container->listen(latest, [](const AsyncValue<int> &) {}));
    EXPECT_TRUE(first.hasSubscribers());

    set(*container, useSecond, true);
    settle();
    // The new computation watches the changed cell and returns the second stream, so the
    // subscription to the first must be gone and not merely ignored.
    EXPECT_FALSE(first.hasSubscribers());
    EXPECT_TRUE(second.hasSubscribers());

    subscription.reset();
    // With the last listener gone, autoDispose drops the provider at the end of the turn, and its
    // subscription goes with it.
    settle();
    EXPECT_FALSE(second.hasSubscribers());
}

TEST_F(StreamProviderTest, AnItemOfAnOutdatedStreamIsDropped)
{
    const ValueStream<int>::Source first;
    const ValueStream<int>::Source second;
    const auto useSecond = notifierProvider<test::Cell<bool>>("useSecond");
    const auto latest = streamProvider<int>(
        "latest", [&](Ref &ref) { return ref.watch(useSecond) ? second.stream() : first.stream(); });
    const auto container = makeContainer();
    (void)container->read(latest);
    first.add(1); // queued, delivered after the switch below
    set(*container, useSecond, true);
    (void)container->read(latest);
    // Item 1 was queued for a subscription that the read after the switch has replaced. It must
    // not show up as the value of the second stream, which has sent nothing, so the provider is
    // still loading.
    settle();
    const AsyncValue<int> value = container->read(latest);
    EXPECT_TRUE(value.isLoading());
    EXPECT_FALSE(value.hasValue());
}

TEST_F(StreamProviderTest, AStreamErrorSubscribesAgainAfterTheRetryWait)
{
    const ValueStream<int>::Source source;
    int computations = 0;
    const auto latest = streamProvider<int>("latest", [&](Ref &) {
        ++computations;
        // Returns a stream of the same source each time, so a second computation means a second
        // subscription to it.
        return source.stream();
    });
    const auto container = makeContainer();
    (void)container->read(latest);
    source.addError(std::make_exception_ptr(std::runtime_error("offline")));
    // The first retry is due after 200 ms: at 199 the count is still 1, and one more millisecond
    // makes it 2.
    advance(std::chrono::milliseconds(199));
    EXPECT_EQ(computations, 1);
    advance(std::chrono::milliseconds(1));
    EXPECT_EQ(computations, 2);
}

} // namespace
} // namespace velto::state
