/*
 * Checks the value type that asynchronous providers show, without any container. A loading flag, a
 * failure and the last good value are kept side by side, and deriving a reloading value from an
 * earlier one changes only the flag. Equality covers all three, which matters wherever an equal
 * value counts as no change.
 */
#include "state/async_value.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace velto::state {
namespace {

TEST(AsyncValue, KeepsTheLastGoodValueWhileReloadingAndAfterAFailure)
{
    const auto offline = std::make_exception_ptr(std::runtime_error("offline"));
    struct Case {
        const char *name;
        AsyncValue<int> value;
        bool loading;
        bool error;
        std::optional<int> latest;
        int latestOrZero;
    };
    // The retrying row carries everything at once: loading, the old failure and the old value 3.
    const Case cases[] = {
        {"loading", AsyncValue<int>::loading(), true, false, std::nullopt, 0},
        {"data", AsyncValue<int>::data(3), false, false, 3, 3},
        {"reloading", AsyncValue<int>::data(3).reloading(), true, false, 3, 3},
        {"failed before any value", AsyncValue<int>::failed(offline), false, true, std::nullopt, 0},
        {"failed after a value", AsyncValue<int>::failed(offline, 3), false, true, 3, 3},
        {"retrying", AsyncValue<int>::failed(offline, 3).reloading(), true, true, 3, 3},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.value.isLoading(), c.loading) << c.name;
        EXPECT_EQ(c.value.hasError(), c.error) << c.name;
        EXPECT_EQ(c.value.latest(), c.latest) << c.name;
        // Having a value means having a last good one, so it is true while reloading and after a
        // failure that followed data.
        EXPECT_EQ(c.value.hasValue(), c.latest.has_value()) << c.name;
        EXPECT_EQ(c.value.latestOr(0), c.latestOrZero) << c.name;
    }
}

TEST(AsyncValue, EqualWhenStateValueAndFailureAreTheSame)
{
    const auto offline = std::make_exception_ptr(std::runtime_error("offline"));
    // Same type and text as the other failure, but a separate exception object. Exception pointers
    // are equal only when they refer to the same object, so the two failed values differ.
    const auto otherFailure = std::make_exception_ptr(std::runtime_error("offline"));
    EXPECT_EQ(AsyncValue<int>::data(1), AsyncValue<int>::data(1));
    EXPECT_NE(AsyncValue<int>::data(1), AsyncValue<int>::data(2));
    EXPECT_NE(AsyncValue<int>::data(1), AsyncValue<int>::data(1).reloading());
    EXPECT_EQ(AsyncValue<int>::failed(offline, 1), AsyncValue<int>::failed(offline, 1));
    EXPECT_NE(AsyncValue<int>::failed(offline, 1), AsyncValue<int>::failed(otherFailure, 1));
}

} // namespace
} // namespace velto::state
