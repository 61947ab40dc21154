/*
 * Checks how long the waits between retries are, which errors count as programming errors, and how
 * providers behave when their computation fails. The first three tests call the policy functions
 * directly, without a container. The others read a failing provider once and then move the test
 * clock with advance(), so minutes of waiting cost no real time. Attempts are counted or stamped
 * with scheduler->now() inside the computation, which makes the schedule visible from outside.
 */
#include "state/retry_policy.h"
#include "support/pending.h"
#include "support/state_fixture.h"

#include <functional>
#include <optional>
#include <stdexcept>

namespace velto::state {
namespace {

using namespace std::chrono_literals;

TEST(RetryDelay, DoublesFrom200MsUpTo6400MsForTenRetries)
{
    // The index is the number of retries already made. The wait doubles from 200 ms, reaches 6400
    // ms at index 5 and stays there up to index 9; at index 10 an empty optional says to give up.
    const std::optional<std::chrono::milliseconds> expected[] = {200ms,  400ms,  800ms,  1600ms, 3200ms,      6400ms,
                                                                 6400ms, 6400ms, 6400ms, 6400ms, std::nullopt};
    for (int retries = 0; retries < 11; ++retries)
        EXPECT_EQ(retryDelay(retries), expected[retries]) << retries;
}

TEST(BackOffDelay, DoublesFrom200MsUpTo6400MsAndStaysThereWithoutEnd)
{
    const std::chrono::milliseconds expected[] = {200ms, 400ms, 800ms, 1600ms, 3200ms, 6400ms, 6400ms};
    for (int retries = 0; retries < 7; ++retries)
        EXPECT_EQ(backOffDelay(retries), expected[retries]) << retries;
    // Doubling a million times would overflow any integer, so the cap has to hold for huge counts
    // as well.
    EXPECT_EQ(backOffDelay(1'000'000), 6400ms);
}

TEST(ProgrammingErrors, AreTheLogicErrorsAndBadAccesses)
{
    struct Case {
        const char *name;
        // Carries the error as an exception_ptr because anything can be thrown, even the int in
        // the last case, which has no std::exception base.
        std::exception_ptr error;
        bool expected;
    };
    const Case cases[] = {
        {"logic_error", std::make_exception_ptr(std::logic_error("x")), true},
        {"invalid_argument", std::make_exception_ptr(std::invalid_argument("x")), true},
        {"out_of_range", std::make_exception_ptr(std::out_of_range("x")), true},
        {"bad_optional_access", std::make_exception_ptr(std::bad_optional_access()), true},
        {"bad_function_call", std::make_exception_ptr(std::bad_function_call()), true},
        {"runtime_error", std::make_exception_ptr(std::runtime_error("x")), false},
        {"an int", std::make_exception_ptr(7), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(isProgrammingError(c.error), c.expected) << c.name;
}

using RetryTest = test::StateTest;

TEST_F(RetryTest, AFailingProviderIsComputedAgainOnScheduleAtMostTenTimes)
{
    std::vector<std::chrono::milliseconds> attempts;
    const auto failing = provider<int>("failing", [&](Ref &) -> int {
        attempts.push_back(scheduler->now());
        throw std::runtime_error("offline");
    });
    const auto container = makeContainer();
    EXPECT_THROW((void)container->read(failing), std::runtime_error);
    advance(10min);
    // Running sums of the waits: 0 + 200 = 200, + 400 = 600, + 800 = 1400 and so on, with steps of
    // 6400 from 6200 onwards. Eleven entries are the first attempt and ten retries, and ten
    // minutes leave ample room for a twelfth to show up.
    const std::vector<std::chrono::milliseconds> expected = {0ms,     200ms,   600ms,   1400ms,  3000ms, 6200ms,
                                                             12600ms, 19000ms, 25400ms, 31800ms, 38200ms};
    EXPECT_EQ(attempts, expected);
}

TEST_F(RetryTest, SomeFailuresAreNeverRetried)
{
    struct Case {
        const char *name;
        std::function<void()> raise;
        Options options;
        int expectedAttempts;
    };
    // Default options give 11 attempts for a runtime_error, the first one plus ten retries. The
    // other rows stop after one, either because of the kind of error or because of the option.
    const Case cases[] = {
        {"network trouble", [] { throw std::runtime_error("offline"); }, {}, 11},
        {"a logic error", [] { throw std::logic_error("bug"); }, {}, 1},
        {"a bad optional access", [] { (void)std::optional<int>().value(); }, {}, 1},
        {"retry switched off", [] { throw std::runtime_error("offline"); }, Options{.retry = false}, 1},
    };
    for (const Case &c : cases) {
        int attempts = 0;
        const auto failing = provider<int>(
            "failing",
            [&](Ref &) -> int {
                ++attempts;
                c.raise();
                // Not reached, as each raise throws; it gives the lambda the int it promises.
                return 0;
            },
            c.options);
        const auto container = makeContainer();
        EXPECT_ANY_THROW((void)container->read(failing)) << c.name;
        advance(10min);
        EXPECT_EQ(attempts, c.expectedAttempts) << c.name;
    }
}

TEST_F(RetryTest, AFailureThatComesFromADependencyIsNotRetriedByTheDependant)
{
    // Retry is off at the source so that it fails once and stays failed. The dependants below keep
    // the default options, so a second attempt could come only from a retry of their own.
    const auto source = provider<int>(
        "source", [](Ref &) -> int { throw std::runtime_error("offline"); }, Options{.retry = false});
    int plainAttempts = 0;
    const auto plain = provider<int>("plain", [&](Ref &ref) {
        ++plainAttempts;
        return ref.watch(source) + 1;
    });
    // Without co_await or co_return this lambda is an ordinary function, so the exception leaves
    // the call itself and no task is ever returned.
    const auto asyncSource = asyncProvider<int>(
        "asyncSource", [](Ref &) -> QCoro::Task<int> { throw std::runtime_error("offline"); }, Options{.retry = false});
    int awaitingAttempts = 0;
    const auto awaiting = asyncProvider<int>("awaiting", [&](Ref &ref) -> QCoro::Task<int> {
        ++awaitingAttempts;
        co_return co_await ref.future(asyncSource) + 1;
    });
    const auto container = makeContainer();
    EXPECT_THROW((void)container->read(plain), std::runtime_error);
    // An asynchronous provider reports the failure inside its AsyncValue, whereas reading the
    // plain one above throws.
    EXPECT_TRUE(container->read(awaiting).hasError());
    advance(10min);
    EXPECT_EQ(plainAttempts, 1);
    EXPECT_EQ(awaitingAttempts, 1);
}

TEST_F(RetryTest, ReadersSeeTheFailureUntilARetrySucceeds)
{
    std::vector<test::Pending<int>> pending;
    const auto number = asyncProvider<int>("number", [&](Ref &) -> QCoro::Task<int> {
        // A copy and not a reference: the next emplace_back may move the vector's elements while
        // this coroutine is suspended. The copy still answers to pending[0], through which the
        // test settles it.
        const test::Pending<int> result = pending.emplace_back();
        co_return co_await result;
    });
    const auto container = makeContainer();
    (void)container->read(number);
    pending[0].fail(std::make_exception_ptr(std::runtime_error("offline")));
    // One millisecond short of the first wait of 200 ms, so no second attempt may exist yet.
    advance(199ms);
    EXPECT_TRUE(container->read(number).hasError());
    EXPECT_EQ(pending.size(), 1U);
    advance(1ms);
    ASSERT_EQ(pending.size(), 2U);
    // While the retry runs, the old error stays visible next to the loading state.
    EXPECT_TRUE(container->read(number).hasError());
    EXPECT_TRUE(container->read(number).isLoading());
    pending[1].resolve(4);
    const AsyncValue<int> value = container->read(number);
    EXPECT_FALSE(value.hasError());
    EXPECT_EQ(value.latest(), 4);
    // Success ends the schedule: no further attempt follows, however long the clock runs.
    advance(10min);
    EXPECT_EQ(pending.size(), 2U);
}

TEST_F(RetryTest, AComputationForAnotherReasonStartsTheCountAgain)
{
    std::vector<std::chrono::milliseconds> attempts;
    const auto failing = provider<int>("failing", [&](Ref &) -> int {
        attempts.push_back(scheduler->now());
        throw std::runtime_error("offline");
    });
    const auto container = makeContainer();
    EXPECT_ANY_THROW((void)container->read(failing));
    advance(700ms); // attempts at 200 and 600; the next one would be at 1400
    container->invalidate(failing);
    EXPECT_ANY_THROW((void)container->read(failing));
    advance(300ms);
    // The 700 ms entry is the read after invalidate(). The next follows 200 ms later, at 900,
    // since the count began again; had it gone on, the wait would have been 800 ms. The clock
    // stops at 1000, before the following retry at 1300.
    const std::vector<std::chrono::milliseconds> expected = {0ms, 200ms, 600ms, 700ms, 900ms};
    EXPECT_EQ(attempts, expected);
}

} // namespace
} // namespace velto::state
