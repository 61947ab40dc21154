/*
 * Drives asynchronous providers step by step: a computation suspends on a pending result, and the
 * test decides when and in which order the results arrive. Reading, listening to or awaiting a
 * provider starts its computation; invalidating it asks for another, while the earlier one may
 * still be waiting. The tests follow what is shown in the meantime, how one provider awaits
 * another, and what becomes of suspended work when its provider or the whole container goes away.
 * Settling lets the posted work of a turn run, so a test settles before it relies on a listener or
 * a dependent computation.
 */
#include "support/pending.h"
#include "support/state_fixture.h"

#include <memory>
#include <stdexcept>

namespace velto::state {
namespace {

using AsyncProviderTest = test::StateTest;

// An asynchronous provider whose every computation waits for a result the test hands over.
struct Calls {
    // One entry per started computation, in order of starting. An index exists only once that
    // computation has begun, so tests read or settle before they resolve it.
    std::vector<test::Pending<int>> pending;

    [[nodiscard]] AsyncProvider<int> provider(const char *name, Options options = {})
    {
        // The computation captures this object, so a test declares its Calls before the container,
        // which is then destroyed first.
        return asyncProvider<int>(
            name,
            [this](Ref &) -> QCoro::Task<int> {
                // Keeps a copy in the coroutine frame, because a later computation may grow the
                // vector and move its elements while this one is suspended. The copy shares its
                // result with the entry the test resolves.
                const test::Pending<int> result = pending.emplace_back();
                co_return co_await result;
            },
            options);
    }
};

// What a reader should see. The latest value is independent of the two flags: it may be present
// while loading or after a failure.
struct Shown {
    bool loading;
    std::optional<int> latest;
    bool error;
};

void expectShown(const AsyncValue<int> &value, const Shown &expected, const char *when)
{
    EXPECT_EQ(value.isLoading(), expected.loading) << when;
    EXPECT_EQ(value.latest(), expected.latest) << when;
    EXPECT_EQ(value.hasError(), expected.error) << when;
}

TEST_F(AsyncProviderTest, ShowsLoadingThenDataAndKeepsTheLastGoodValueThroughReloadAndFailure)
{
    Calls calls;
    // With retry off, the failure below stays in place until the test itself invalidates the
    // provider.
    const auto number = calls.provider("number", Options{.retry = false});
    const auto container = makeContainer();

    expectShown(container->read(number), {.loading = true, .latest = {}, .error = false}, "first computation");
    calls.pending[0].resolve(5);
    expectShown(container->read(number), {.loading = false, .latest = 5, .error = false}, "data");

    // Nobody listens, so invalidating only marks the provider; the read that follows starts the
    // second computation and with it creates pending[1].
    container->invalidate(number);
    expectShown(container->read(number), {.loading = true, .latest = 5, .error = false}, "reloading");
    calls.pending[1].fail(std::make_exception_ptr(std::runtime_error("offline")));
    expectShown(container->read(number), {.loading = false, .latest = 5, .error = true}, "failed");

    container->invalidate(number);
    // Reloading hides neither the old value nor the old failure: 5 and the error are both still
    // shown. Only the new data, 6, clears the error.
    expectShown(container->read(number), {.loading = true, .latest = 5, .error = true}, "reloading after failure");
    calls.pending[2].resolve(6);
    expectShown(container->read(number), {.loading = false, .latest = 6, .error = false}, "recovered");
}

TEST_F(AsyncProviderTest, DropsTheResultOfAnOutdatedComputation)
{
    struct Case {
        const char *name;
        bool newerFirst;
    };
    for (const Case c : {Case{"older answers first", false}, Case{"newer answers first", true}}) {
        Calls calls;
        const auto number = calls.provider("number");
        const auto container = makeContainer();
        (void)container->read(number);
        // The second computation starts while the first is still suspended, so both can answer
        // later and the order of their answers can be chosen.
        container->invalidate(number);
        (void)container->read(number);
        ASSERT_EQ(calls.pending.size(), 2U) << c.name;
        if (c.newerFirst) {
            // The current result, 2, arrives first; the late 1 must not overwrite it.
            calls.pending[1].resolve(2);
            calls.pending[0].resolve(1);
        } else {
            calls.pending[0].resolve(1);
            // The outdated 1 must not appear even for a while: the provider is still loading, with
            // no value, until the newer computation answers.
            expectShown(container->read(number), {.loading = true, .latest = {}, .error = false}, c.name);
            calls.pending[1].resolve(2);
        }
        expectShown(container->read(number), {.loading = false, .latest = 2, .error = false}, c.name);
    }
}

TEST_F(AsyncProviderTest, AComputationDroppedWithItsDisposedProviderChangesNothing)
{
    Calls calls;
    const auto number = calls.provider("number", Options{.autoDispose = true});
    const auto container = makeContainer();
    (void)container->read(number);
    settle(); // nothing watches it: gone
    // This answers the computation of the provider that has just gone, so the 1 must not turn up
    // in the one built next.
    calls.pending[0].resolve(1);
    expectShown(container->read(number), {.loading = true, .latest = {}, .error = false}, "built again");
    // A second entry proves that the read started a new computation instead of picking up the old
    // one.
    ASSERT_EQ(calls.pending.size(), 2U);
    // Answered, so that no computation is left waiting when the test ends.
    calls.pending[1].resolve(2);
    expectShown(container->read(number), {.loading = false, .latest = 2, .error = false}, "the new answer");
}

TEST_F(AsyncProviderTest, ListenersHearLoadingThenData)
{
    Calls calls;
    const auto number = calls.provider("number");
    const auto container = makeContainer();
    std::vector<std::pair<bool, std::optional<int>>> heard;
    // Firing immediately delivers the initial loading state; without it the list would not begin
    // with that entry.
    const Subscription subscription = container->listen(
        number, [&](const AsyncValue<int> &value) { heard.emplace_back(value.isLoading(), value.latest()); },
        Fire::immediately);
    calls.pending[0].resolve(3);
    settle();
    // A listened provider computes again when the turn ends, so the settle after this line must
    // come before pending[1] is touched.
    container->invalidate(number);
    settle();
    calls.pending[1].resolve(4);
    settle();
    // The third entry shows the reload with 3 still at hand, so listeners hear loading twice but
    // see an empty value once.
    const std::vector<std::pair<bool, std::optional<int>>> expected = {
        {true, std::nullopt}, {false, 3}, {true, 3}, {false, 4}};
    EXPECT_EQ(heard, expected);
}

TEST_F(AsyncProviderTest, AwaitingAnotherProviderWaitsForItsResultAndRunsOnlyWhenItStartsAgain)
{
    Calls calls;
    const auto source = calls.provider("source");
    int computations = 0;
    const auto doubled = asyncProvider<int>("doubled", [&](Ref &ref) -> QCoro::Task<int> {
        ++computations;
        // Awaiting the source also makes this computation depend on it: a new start of the source
        // starts this one again, whereas its answer merely resumes the one already waiting.
        const int value = co_await ref.future(source);
        co_return value * 2;
    });
    const auto container = makeContainer();
    // Listening starts the doubled provider, which in turn starts the source, so pending[0] exists
    // by the time it is resolved.
    const Subscription keep = container->listen(doubled, [](const AsyncValue<int> &) {});

    calls.pending[0].resolve(5);
    settle();
    expectShown(container->read(doubled), {.loading = false, .latest = 10, .error = false}, "after the source");
    EXPECT_EQ(computations, 1);

    container->invalidate(source);
    settle();
    // The second run begins as soon as the source starts again, before there is a new value. The 7
    // then resumes that same run, giving 14 with the count still at 2.
    EXPECT_EQ(computations, 2);
    calls.pending[1].resolve(7);
    settle();
    expectShown(container->read(doubled), {.loading = false, .latest = 14, .error = false}, "after a new source");
    EXPECT_EQ(computations, 2);
}

TEST_F(AsyncProviderTest, AFailureOfTheAwaitedProviderReachesTheAwaiter)
{
    Calls calls;
    const auto source = calls.provider("source", Options{.retry = false});
    const auto fallback = asyncProvider<int>("fallback", [&](Ref &ref) -> QCoro::Task<int> {
        try {
            // The source's failure is thrown again at the await with its original type, so an
            // ordinary catch can turn it into a value. The provider then shows data and no error.
            co_return co_await ref.future(source);
        } catch (const std::runtime_error &) {
            co_return -1;
        }
    });
    const auto container = makeContainer();
    (void)container->read(fallback);
    calls.pending[0].fail(std::make_exception_ptr(std::runtime_error("offline")));
    settle();
    expectShown(container->read(fallback), {.loading = false, .latest = -1, .error = false}, "fallback");
}

TEST_F(AsyncProviderTest, ACycleClosedAfterAnAwaitIsReportedNotFollowedForever)
{
    // `first` watches `next` only after an await, so no computation catches the cycle at once.
    test::Pending<int> opened;
    test::Pending<int> finished;
    const auto cell = notifierProvider<test::Cell<int>>("cell");
    // Integer division hides the later change of the cell: going from 0 to 1 leaves this at 0.
    // What depends on it is then only possibly stale and has to be checked, not simply computed
    // again.
    const auto tens = provider<int>("tens", [&](Ref &ref) { return ref.watch(cell) / 10; });
    // Filled in after `first` has been defined, since the two refer to each other. `first`
    // captures it by reference and reads it only after its first await, when it has been set.
    std::optional<Provider<int>> next;
    const auto first = asyncProvider<int>("first", [&](Ref &ref) -> QCoro::Task<int> {
        const int base = ref.watch(tens);
        co_await opened;
        // This watch closes the ring: `next` already watches `first`, and from here on `first`
        // watches `next` as well.
        const int closing = ref.watch(*next);
        co_await finished;
        co_return base + closing;
    });
    // Works without waiting: while `first` has no value it uses 0 and gives 1.
    next = provider<int>("next", [&](Ref &ref) { return ref.watch(first).latestOr(0) + 1; });
    const auto container = makeContainer();
    const Subscription keepFirst = container->listen(first, [](const AsyncValue<int> &) {});
    const Subscription keepNext = container->listen(*next, [](int) {});
    opened.resolve(0);
    settle();

    // Reaches both only as "possibly stale": checking one leads round the cycle to the other.
    set(*container, cell, 1);
    // Part of the test is that this returns at all; following the ring without end would never
    // come back.
    advance(std::chrono::minutes(1));
    finished.resolve(0);
    advance(std::chrono::minutes(1));
    EXPECT_THROW((void)container->read(*next), std::logic_error);
}

// What a container's future gave: the value, or the failure's text.
struct Outcome {
    // Both stay empty while the future is still waiting.
    std::optional<int> value;
    std::optional<std::string> failure;
};

// Takes both arguments by value so that the coroutine frame owns them; the callers discard the
// returned task and the frame goes on without it. The shared count of the outcome therefore also
// tells whether the frame still exists.
QCoro::Task<> keepOutcome(QCoro::Task<int> future, std::shared_ptr<Outcome> outcome)
{
    try {
        outcome->value = co_await std::move(future);
    } catch (const std::exception &failure) {
        outcome->failure = failure.what();
    }
}

TEST_F(AsyncProviderTest, AContainersFutureWaitsForTheComputationUnderWayOrTheOneAnInvalidationAsks)
{
    Calls calls;
    const AsyncProvider<int> provider = calls.provider("future");
    auto container = makeContainer();
    const Subscription kept = container->listen(provider, [](const AsyncValue<int> &) {});
    settle();

    auto first = std::make_shared<Outcome>();
    (void)keepOutcome(container->future(provider), first);
    settle();
    EXPECT_FALSE(first->value);
    calls.pending.back().resolve(1);
    settle();
    EXPECT_EQ(first->value, 1);

    // A value of 1 is available at this point, yet a future asked for after the invalidation must
    // wait for the new computation and share its fate, here a failure.
    container->invalidate(provider);
    auto second = std::make_shared<Outcome>();
    (void)keepOutcome(container->future(provider), second);
    settle();
    ASSERT_EQ(calls.pending.size(), 2U);
    calls.pending.back().fail(std::make_exception_ptr(std::runtime_error("offline")));
    settle();
    EXPECT_EQ(second->failure, "offline");

    // The earlier failure must not stick: the third future waits for another computation and gets
    // its value.
    container->invalidate(provider);
    auto third = std::make_shared<Outcome>();
    (void)keepOutcome(container->future(provider), third);
    settle();
    calls.pending.back().resolve(3);
    settle();
    EXPECT_EQ(third->value, 3);
}

// A container may end while a computation awaits: the test's scheduler never runs again here, as
// it never does once a test is over, and still nothing of the container is left.
TEST_F(AsyncProviderTest, AContainersFutureAwaitedWhenItEndsEndsWithItAndKeepsNothing)
{
    struct Case {
        const char *name;
        bool answered; // the answer woke the future, whose turn had not come yet
    };
    for (const Case c : {Case{"waiting for the answer", false}, Case{"woken, its turn still to come", true}}) {
        Calls calls;
        const AsyncProvider<int> provider = calls.provider("future");
        auto container = makeContainer();
        auto outcome = std::make_shared<Outcome>();
        (void)keepOutcome(container->future(provider), outcome);
        if (c.answered)
            calls.pending.back().resolve(1);
        // Ending the container has to finish the waiting future within this call, as the checks
        // below run without settling first. That holds even where the answer 1 had already
        // arrived.
        container.reset();

        EXPECT_EQ(outcome->failure, "the container ended") << c.name;
        // The frame held the other reference, so a count of one means it has been destroyed.
        EXPECT_EQ(outcome.use_count(), 1) << c.name << ": the waiting frame is gone";
        // Only the fixture may still own the scheduler; another owner would mean that part of the
        // graph lives on.
        EXPECT_EQ(scheduler.use_count(), 1) << c.name << ": the graph is gone";
        if (!c.answered)
            calls.pending.back().resolve(1);
        settle(); // what the graph posted finds it gone
    }
}

TEST_F(AsyncProviderTest, AComputationAwaitingAnotherWhenTheContainerEndsEndsWithIt)
{
    Calls calls;
    const auto source = calls.provider("source");
    // Observes the coroutine frame without keeping it alive: the only strong reference is a local
    // of the computation, so this expires when the frame is destroyed.
    std::weak_ptr<const int> held; // by the awaiting computation
    bool outdated = false;
    const auto doubled = asyncProvider<int>("doubled", [&](Ref &ref) -> QCoro::Task<int> {
        const auto token = std::make_shared<const int>(0);
        held = token;
        try {
            const int value = co_await ref.future(source);
            co_return value * 2;
        } catch (const OutdatedComputation &) {
            outdated = true;
            // Caught only to record it; rethrowing lets the computation end as outdated and not
            // with a value.
            throw;
        }
    });
    auto container = makeContainer();
    (void)container->read(doubled);
    ASSERT_FALSE(held.expired());
    container.reset();

    EXPECT_TRUE(outdated);
    EXPECT_TRUE(held.expired());
    // The source's answer comes after everything awaiting it has ended, and must find nothing left
    // to resume.
    calls.pending.back().resolve(1);
    settle();
}

} // namespace
} // namespace velto::state
