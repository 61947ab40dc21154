/*
 * Checks how long a BusyFlag stays set. Taking a hold sets it, a second request meanwhile gets an
 * empty optional, and destroying the hold clears it. A listener given to the constructor records
 * the changes, so the tests also see that a refused request reports nothing.
 */
#include "widgets/frame/busy_flag.h"

#include <QList>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>

namespace velto {
namespace {

TEST(BusyFlag, AHoldSetsTheFlagOnceAndEveryWayOutOfItsScopeClearsIt)
{
    QList<bool> heard;
    BusyFlag flag([&heard](bool set) { heard.append(set); });
    {
        const std::optional<BusyFlag::Hold> first = flag.hold();
        ASSERT_TRUE(first);
        EXPECT_TRUE(flag.isSet());
        EXPECT_FALSE(flag.hold()) << "a second start while the first runs";
    }
    EXPECT_FALSE(flag.isSet());
    try {
        const std::optional<BusyFlag::Hold> held = flag.hold();
        throw std::runtime_error("a failure of no known kind");
    } catch (const std::runtime_error &) {
        EXPECT_FALSE(flag.isSet()) << "a failure ends the hold too";
    }
    // Two holds give two true/false pairs; an entry for the refused request would make the list
    // longer than four.
    EXPECT_EQ(heard, (QList<bool>{true, false, true, false}));
}

TEST(BusyFlag, AKeptHoldLeavesTheFlagSetForGood)
{
    QList<bool> heard;
    BusyFlag flag([&heard](bool set) { heard.append(set); });
    {
        std::optional<BusyFlag::Hold> held = flag.hold();
        ASSERT_TRUE(held);
        // Once given up here, the hold clears nothing when its scope ends, so the listener never
        // hears false.
        BusyFlag::keepSet(std::move(*held));
    }
    EXPECT_TRUE(flag.isSet());
    EXPECT_FALSE(flag.hold()) << "the action that went through does not start again";
    EXPECT_EQ(heard, (QList<bool>{true}));
}

TEST(BusyFlag, AHoldThatOutlivesItsFlagTouchesNothing)
{
    bool heardAfter = false;
    std::optional<BusyFlag::Hold> hold;
    {
        // Taking the hold reports true and leaves heardAfter false; only a report of false could
        // turn it true.
        auto flag = std::make_unique<BusyFlag>([&heardAfter](bool set) { heardAfter = !set; });
        std::optional<BusyFlag::Hold> held = flag->hold();
        ASSERT_TRUE(held);
        hold.emplace(std::move(*held));
    }
    hold.reset();
    EXPECT_FALSE(heardAfter);
}

} // namespace
} // namespace velto
