/*
 * Checks that OrderedMap and OrderedSet keep entries in the order of their first insertion, and
 * that this order counts when two of them are compared.
 */
#include "base/ordered_map.h"

#include <gtest/gtest.h>

#include <concepts>

namespace velto {
namespace {

using namespace Qt::Literals::StringLiterals;

TEST(OrderedMap, KeepsFirstInsertionOrder)
{
    OrderedMap<QString, int> map;
    map.insert(u"c"_s, 1);
    map.insert(u"a"_s, 2);
    map.insert(u"b"_s, 3);
    // Replaces the value 1 with 4 but leaves the key in its first place.
    map.insert(u"c"_s, 4);
    // A missing key is added at the end with the value 0, so d becomes 5; the existing a goes from
    // 2 to 12.
    map[u"d"_s] += 5;
    map[u"a"_s] += 10;

    EXPECT_EQ(map.keys(), (QStringList{u"c"_s, u"a"_s, u"b"_s, u"d"_s}));
    EXPECT_EQ(map.values(), (QList<int>{4, 12, 3, 5}));
    EXPECT_EQ(map.size(), 4);
    EXPECT_TRUE(map.contains(u"b"_s));
    EXPECT_FALSE(map.contains(u"e"_s));
    EXPECT_EQ(map.value(u"e"_s, -1), -1);
    EXPECT_EQ(map.value(u"b"_s, -1), 3);
}

TEST(OrderedSet, KeepsFirstInsertionOrderAndDropsRepeats)
{
    OrderedSet<QString> set{u"b"_s, u"a"_s, u"b"_s};
    set.insert(u"c"_s);
    set.insert(u"a"_s);
    EXPECT_EQ(set.values(), (QStringList{u"b"_s, u"a"_s, u"c"_s}));

    set.remove(u"b"_s);
    // Removing a value that is not in the set changes nothing.
    set.remove(u"x"_s);
    EXPECT_FALSE(set.contains(u"b"_s));
    // Removal forgets the old place, so b comes back at the end.
    set.insert(u"b"_s);
    EXPECT_EQ(set.values(), (QStringList{u"a"_s, u"c"_s, u"b"_s}));
    EXPECT_EQ(set.size(), 3);

    // Starting from a, c, b: a leaves, d joins at the end, and a returns behind it.
    set.toggle(u"a"_s);
    set.toggle(u"d"_s);
    set.toggle(u"a"_s);
    EXPECT_EQ(set.values(), (QStringList{u"c"_s, u"b"_s, u"d"_s, u"a"_s})) << "toggled back in, at the end";
    EXPECT_EQ(set.size(), 4);
}

// Values compared by identity leave the map without ==, so the state graph takes every new map
// as a change.
struct ComparedByIdentity {
};
// Holds only while the map's == is constrained on its value type; an unconstrained one would claim
// to exist here.
static_assert(!std::equality_comparable<OrderedMap<QString, ComparedByIdentity>>);
static_assert(std::equality_comparable<OrderedMap<QString, int>>);

TEST(OrderedCollections, AreEqualWithTheSameEntriesInTheSameOrder)
{
    OrderedMap<QString, int> ab;
    ab.insert(u"a"_s, 1);
    ab.insert(u"b"_s, 2);
    OrderedMap<QString, int> sameAb = ab;
    // Writing the same value again must not make the maps differ.
    sameAb.insert(u"a"_s, 1);
    OrderedMap<QString, int> ba;
    ba.insert(u"b"_s, 2);
    ba.insert(u"a"_s, 1);
    OrderedMap<QString, int> otherValue = ab;
    otherValue.insert(u"b"_s, 3);
    EXPECT_EQ(ab, sameAb);
    EXPECT_NE(ab, ba);
    EXPECT_NE(ab, otherValue);

    EXPECT_EQ((OrderedSet<QString>{u"a"_s, u"b"_s}), (OrderedSet<QString>{u"a"_s, u"b"_s, u"a"_s}));
    EXPECT_NE((OrderedSet<QString>{u"a"_s, u"b"_s}), (OrderedSet<QString>{u"b"_s, u"a"_s}));
    // A set that is merely the beginning of another is not equal to it.
    EXPECT_NE((OrderedSet<QString>{u"a"_s}), (OrderedSet<QString>{u"a"_s, u"b"_s}));
}

} // namespace
} // namespace velto
