/*
 * Checks that ending a SharedResult, with a value or a failure, resumes its waiting coroutines
 * inside that very call. No event loop runs here, so a waiter that needed a later turn would not
 * be ready at the checks. Copies of a SharedResult stand for the same result, which is why
 * `noting` can take one by value.
 */
#include "base/shared_result.h"

#include <QCoro/QCoroTask>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace velto {
namespace {

// Awaits the result and notes what came: the value, or the failure's text.
QCoro::Task<> noting(SharedResult<int> result, std::vector<std::string> &seen)
{
    try {
        const int value = co_await result;
        seen.push_back(std::to_string(value));
    } catch (const std::runtime_error &failure) {
        seen.push_back(failure.what());
    }
}

TEST(SharedResult, EveryWaiterResumesInsideTheCallThatEndsItAndALaterOneAtOnce)
{
    struct Case {
        const char *name;
        std::function<void(SharedResult<int> &)> end;
        std::string seen;
    };
    const std::vector<Case> cases{
        {"resolved", [](SharedResult<int> &result) { result.resolve(7); }, "7"},
        {"failed", [](SharedResult<int> &result) { result.fail(std::make_exception_ptr(std::runtime_error("gone"))); },
         "gone"},
    };
    for (const Case &c : cases) {
        SharedResult<int> result;
        std::vector<std::string> seen;
        // Both run up to their co_await right away, as QCoro tasks start when called, so two
        // waiters are in place before the result ends.
        const QCoro::Task<> first = noting(result, seen);
        const QCoro::Task<> second = noting(result, seen);
        EXPECT_TRUE(seen.empty()) << c.name;
        c.end(result);
        EXPECT_TRUE(first.isReady() && second.isReady()) << c.name;
        EXPECT_EQ(seen, (std::vector<std::string>{c.seen, c.seen})) << c.name;
        const QCoro::Task<> late = noting(result, seen);
        EXPECT_TRUE(late.isReady()) << c.name;
        EXPECT_EQ(seen.back(), c.seen) << c.name;
    }
}

} // namespace
} // namespace velto
