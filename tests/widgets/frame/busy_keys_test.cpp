/*
 * Checks holds kept per string key: a key can be held once at a time, different keys do not block
 * one another, and destroying a hold frees its key, also when an exception unwinds the scope.
 */
#include "widgets/frame/busy_keys.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

namespace velto {
namespace {

TEST(BusyKeys, AKeyIsHeldOnceWhileOthersStayFreeAndEveryWayOutClearsIt)
{
    BusyKeys keys;
    {
        const std::optional<BusyKeys::Hold> first = keys.hold(QStringLiteral("a"));
        ASSERT_TRUE(first);
        EXPECT_TRUE(keys.isSet(QStringLiteral("a")));
        EXPECT_FALSE(keys.hold(QStringLiteral("a"))) << "the same key again while it runs";
        const std::optional<BusyKeys::Hold> other = keys.hold(QStringLiteral("b"));
        EXPECT_TRUE(other) << "another key is free";
    }
    EXPECT_FALSE(keys.isSet(QStringLiteral("a")));
    EXPECT_FALSE(keys.isSet(QStringLiteral("b")));
    try {
        const std::optional<BusyKeys::Hold> held = keys.hold(QStringLiteral("a"));
        throw std::runtime_error("a failure of no known kind");
    } catch (const std::runtime_error &) {
        EXPECT_FALSE(keys.isSet(QStringLiteral("a"))) << "a failure ends the hold too";
    }
    std::optional<BusyKeys::Hold> moved = keys.hold(QStringLiteral("a"));
    ASSERT_TRUE(moved);
    const BusyKeys::Hold kept(std::move(*moved));
    // Destroys the moved-from hold. If the move had left it owning the key, "a" would be freed
    // here although kept is still alive.
    moved.reset();
    EXPECT_TRUE(keys.isSet(QStringLiteral("a"))) << "the hold moved on keeps the key";
}

} // namespace
} // namespace velto
