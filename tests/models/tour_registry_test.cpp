/*
 * Takes one registry through additions, removals and a destroyed view, to pin which object under a
 * name is the target: the one added last that is still there.
 */
#include "models/tour_registry.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

TEST(TourRegistryTest, TheViewAddedLastUnderANameIsTheTarget)
{
    TourRegistry registry;
    EXPECT_EQ(registry.contextOf(u"friends.list"_s), nullptr) << "nothing registered";
    QObject earlier;
    auto later = std::make_unique<QObject>();
    registry.add(u"friends.list"_s, &earlier);
    registry.add(u"friends.list"_s, later.get());
    registry.add(u"friends.list"_s, &earlier);
    EXPECT_EQ(registry.contextOf(u"friends.list"_s), later.get()) << "adding again keeps the first place";
    EXPECT_EQ(registry.contextOf(u"friends.add"_s), nullptr);

    registry.remove(u"friends.list"_s, later.get());
    EXPECT_EQ(registry.contextOf(u"friends.list"_s), &earlier) << "the earlier one is the target again";
    // After its removal it joins again at the end, so it is the target when it is destroyed.
    registry.add(u"friends.list"_s, later.get());
    // Destroyed without a remove(), so the registry has to notice by itself.
    later.reset();
    EXPECT_EQ(registry.contextOf(u"friends.list"_s), &earlier) << "a destroyed view is no target";
    registry.remove(u"friends.list"_s, &earlier);
    EXPECT_EQ(registry.contextOf(u"friends.list"_s), nullptr);
    // Nothing is left under the name; removing again has to be harmless.
    registry.remove(u"friends.list"_s, &earlier);
}

} // namespace
} // namespace velto
