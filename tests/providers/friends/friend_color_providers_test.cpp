/*
 * Covers two settings kept per user, friends' colours and the visible set, and the friend lists
 * built on them. A notifier applies a change at once and, when the stored value arrives later,
 * puts that change on top of it before saving under the user's id. The preference fakes record
 * what is saved and can hold a load back; one test swaps them for the shared preferences, with two
 * containers over the same data. The derived lists add the colours, leave out requests and keep
 * the relations' order.
 */
#include "friend_provider_fixture.h"
#include "services/prefs/preference_store.h"
#include "support/friend_records.h"
#include "support/temp_app_data.h"
#include "support/test_values.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// The colours the user chose for friends and the visible friends, each kept per signed-in user,
// and the friend lists derived from the relations.
namespace velto {
namespace {

// Values are 0xAARRGGBB, so a leading 0xFF is opaque and 0x80 about half transparent.
FriendColors colors(std::initializer_list<std::pair<QString, QRgb>> entries)
{
    FriendColors map;
    for (const auto &[id, argb] : entries)
        map.insert(id, argb);
    return map;
}

TEST(ApplyFriendColors, GivesTheChosenColourToThoseWhoHaveOneAndKeepsTheOrder)
{
    Friendship withOwn = test::relation(u"c"_s);
    withOwn.color = QColor(Qt::red);
    // c has a colour already, which the chosen one replaces; b is only a request and is coloured
    // all the same; x has no relation and adds nothing.
    const QList<Friendship> applied = applyFriendColors(
        {test::relation(u"a"_s), test::relation(u"b"_s, FriendshipState::incoming), withOwn, test::relation(u"d"_s)},
        colors({{u"b"_s, 0xFF112233}, {u"c"_s, 0x80445566}, {u"x"_s, 0xFF000000}}));
    ASSERT_EQ(test::idsOf(applied), (QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s}));
    EXPECT_FALSE(applied[0].color);
    EXPECT_EQ(applied[1].color, QColor::fromRgba(0xFF112233));
    // fromRgba keeps the alpha, which the QColor constructor taking a QRgb would ignore.
    EXPECT_EQ(applied[2].color, QColor::fromRgba(0x80445566));
    EXPECT_FALSE(applied[3].color);
    EXPECT_EQ(applied[1].nickname, u"b"_s) << "every other field unchanged";
}

using FriendColorProviders = test::FriendProviders;

TEST_F(FriendColorProviders, ColoursAreEmptyAtOnceThenTheSignedInUsersStoredOnes)
{
    colorPrefs->stored.insert(u"ana"_s, colors({{u"ben"_s, 0xFF4F7A9C}}));
    colorPrefs->stored.insert(u"ben"_s, colors({{u"ana"_s, 0xFFC0607A}}));
    const auto container = start();
    keep(*container, friendColorsProvider);
    EXPECT_TRUE(container->read(friendColorsProvider).isEmpty());
    EXPECT_TRUE(colorPrefs->loads.isEmpty()) << "nobody signed in: nothing to load";

    signIn(u"ana"_s);
    EXPECT_EQ(container->read(friendColorsProvider), colors({{u"ben"_s, 0xFF4F7A9C}}));
    // Going straight from one user to the next replaces the whole map: ana's colour for ben must
    // not remain beside ben's own for ana.
    signIn(u"ben"_s);
    EXPECT_EQ(container->read(friendColorsProvider), colors({{u"ana"_s, 0xFFC0607A}}));
    signOut();
    EXPECT_TRUE(container->read(friendColorsProvider).isEmpty());
    EXPECT_EQ(colorPrefs->loads, (QStringList{u"ana"_s, u"ben"_s}));
}

TEST_F(FriendColorProviders, AColourChosenBeforeTheStoredOnesArriveWinsAndTheStoreEndsWithAll)
{
    colorPrefs->stored.insert(u"ana"_s, colors({{u"ben"_s, 0xFF111111}, {u"cara"_s, 0xFF222222}}));
    colorPrefs->hold.emplace();
    const auto container = start();
    keep(*container, friendColorsProvider);
    signIn(u"ana"_s);
    // The load is still held back, so cara's stored colour isn't known yet, and this has to be
    // remembered as a single change to apply later.
    container->notifier(friendColorsProvider).set(u"ben"_s, QColor::fromRgba(0xFF333333));
    EXPECT_EQ(container->read(friendColorsProvider), colors({{u"ben"_s, 0xFF333333}})) << "in effect at once";

    colorPrefs->hold->resolve(true);
    settle();
    const FriendColors merged = colors({{u"ben"_s, 0xFF333333}, {u"cara"_s, 0xFF222222}});
    EXPECT_EQ(container->read(friendColorsProvider), merged);
    ASSERT_FALSE(colorPrefs->saves.isEmpty());
    // Saving the map as it stood when the choice was made would have erased cara's colour from the
    // store.
    EXPECT_EQ(colorPrefs->saves.last(), std::pair(u"ana"_s, merged)) << "the choice made in the stored colours";
}

TEST_F(FriendColorProviders, WithoutAStoreTheColoursLiveInMemoryForTheSignedInUser)
{
    // A null store is a valid setup: there is nothing to load from or save to, and the choice must
    // survive the settling afterwards.
    const auto container = start({state::overrideValue(friendColorPrefsProvider, nullptr)});
    keep(*container, friendColorsProvider);
    signIn(u"ana"_s);
    container->notifier(friendColorsProvider).set(u"ben"_s, QColor::fromRgba(0xFF333333));
    settle();
    EXPECT_EQ(container->read(friendColorsProvider), colors({{u"ben"_s, 0xFF333333}}));
}

TEST_F(FriendColorProviders, StoredColoursOfAUserWhoLeftAreDropped)
{
    colorPrefs->stored.insert(u"ana"_s, colors({{u"ben"_s, 0xFF111111}}));
    colorPrefs->hold.emplace();
    const auto container = start();
    keep(*container, friendColorsProvider);
    signIn(u"ana"_s);
    // ana's load is still waiting when ben signs in. Once released, its colours belong to a user
    // no longer signed in and must not land in ben's map, for which nothing is stored.
    signIn(u"ben"_s);
    colorPrefs->hold->resolve(true);
    settle();
    EXPECT_TRUE(container->read(friendColorsProvider).isEmpty());
}

TEST_F(FriendColorProviders, EverySetIsSavedForTheUserAndNobodysIsKeptInMemoryOnly)
{
    const auto container = start();
    keep(*container, friendColorsProvider);
    FriendColorsNotifier &notifier = container->notifier(friendColorsProvider);
    notifier.set(u"ben"_s, QColor::fromRgba(0xFF111111));
    EXPECT_TRUE(colorPrefs->saves.isEmpty()) << "signed out";
    EXPECT_EQ(container->read(friendColorsProvider), colors({{u"ben"_s, 0xFF111111}}));

    signIn(u"ana"_s);
    notifier.set(u"ben"_s, QColor::fromRgba(0xFF111111));
    // The same colour again and still a save, so three calls after signing in make three saves.
    notifier.set(u"ben"_s, QColor::fromRgba(0xFF111111));
    notifier.set(u"cara"_s, QColor(0x22, 0x33, 0x44));
    const QList<std::pair<QString, FriendColors>> expected{
        {u"ana"_s, colors({{u"ben"_s, 0xFF111111}})},
        {u"ana"_s, colors({{u"ben"_s, 0xFF111111}})},
        {u"ana"_s, colors({{u"ben"_s, 0xFF111111}, {u"cara"_s, 0xFF223344}})},
    };
    EXPECT_EQ(colorPrefs->saves, expected) << "saved also when the colour did not change";
}

TEST_F(FriendColorProviders, VisibleFriendsToggleTakeOneAloneAndMergeWithTheStoredSet)
{
    overlayPrefs->stored.insert(u"ana"_s, OrderedSet<QString>{u"cara"_s, u"ben"_s});
    overlayPrefs->hold.emplace();
    const auto container = start();
    keep(*container, visibleFriendsProvider);
    signIn(u"ana"_s);
    VisibleFriendsNotifier &visible = container->notifier(visibleFriendsProvider);
    // Toggled before the stored set arrives; the merge puts dan after the stored cara and ben.
    visible.toggle(u"dan"_s);
    overlayPrefs->hold->resolve(true);
    settle();
    EXPECT_EQ(container->read(visibleFriendsProvider), (OrderedSet<QString>{u"cara"_s, u"ben"_s, u"dan"_s}));
    EXPECT_TRUE(visible.isOn(u"ben"_s));

    visible.toggle(u"ben"_s);
    EXPECT_FALSE(visible.isOn(u"ben"_s));
    visible.only(u"cara"_s);
    EXPECT_EQ(container->read(visibleFriendsProvider), OrderedSet<QString>{u"cara"_s});
    EXPECT_EQ(overlayPrefs->saves.last(), std::pair(u"ana"_s, OrderedSet<QString>{u"cara"_s}));
}

// Two instances of the program on one data folder, signed in as one user, each showing what it
// loaded: a change in one keeps what the other changed meanwhile.
TEST_F(FriendColorProviders, TwoProgramsKeepEachOthersColoursAndVisibleFriends)
{
    // Declared first so that the temporary data folder outlives the store and both programs.
    const test::TempAppData data;
    ASSERT_TRUE(data.isValid());
    const PreferenceStore store;
    const QString colorsKey = SharedFriendColorPrefs::key(u"ana"_s).name();
    const QString visibleKey = SharedOverlayPrefs::visibleKey(u"ana"_s).name();
    // A colour is stored as id=number, the number being the ARGB value in decimal: 4278190081 is
    // 0xFF000001.
    ASSERT_TRUE(test::waitForTask(store.setAll(
        {{colorsKey, PrefEntry(QStringList{u"ben=4278190081"_s})}, {visibleKey, PrefEntry(QStringList{u"ben"_s})}})));
    // Each call makes its own container and preference objects, so the programs share the stored
    // data but not what they hold in memory. The one signIn below reaches both.
    const auto started = [this] {
        auto program =
            start({state::overrideValue(friendColorPrefsProvider, std::make_shared<SharedFriendColorPrefs>()),
                   state::overrideValue(overlayPrefsProvider, std::make_shared<SharedOverlayPrefs>())});
        keep(*program, friendColorsProvider);
        keep(*program, visibleFriendsProvider);
        return program;
    };
    const auto one = started();
    const auto other = started();
    signIn(u"ana"_s);
    // Both must have loaded before the first change, otherwise it would be merged as an early
    // choice instead of meeting an outdated copy.
    ASSERT_TRUE(settleUntil([&] {
        return !one->read(friendColorsProvider).isEmpty() && !other->read(friendColorsProvider).isEmpty() &&
               !one->read(visibleFriendsProvider).isEmpty() && !other->read(visibleFriendsProvider).isEmpty();
    }));

    one->notifier(friendColorsProvider).set(u"cara"_s, QColor::fromRgba(0xFF000002));
    one->notifier(visibleFriendsProvider).toggle(u"ben"_s);
    settle();
    // This program still holds ben alone, from its own load. Writing its whole map would lose
    // cara, and writing its whole visible set would bring ben back, so a save has to apply just
    // the one change to what is stored by now.
    other->notifier(friendColorsProvider).set(u"dan"_s, QColor::fromRgba(0xFF000003));
    other->notifier(visibleFriendsProvider).toggle(u"eve"_s);
    settle();

    // Read after the writes, in the queue's order.
    EXPECT_EQ(test::waitForTask(store.getStringList(colorsKey)).valueOr({}),
              (QStringList{u"ben=4278190081"_s, u"cara=4278190082"_s, u"dan=4278190083"_s}));
    EXPECT_EQ(test::waitForTask(store.getStringList(visibleKey)).valueOr({}), QStringList{u"eve"_s})
        << "hidden in the one, still hidden";
}

TEST_F(FriendColorProviders, OverlayFriendsAreTheAcceptedFriendsWithTheirColoursAndActiveOnesTheVisible)
{
    service->relations = {test::relation(u"ben"_s), test::relation(u"cara"_s, FriendshipState::incoming),
                          test::relation(u"dan"_s, FriendshipState::outgoing), test::relation(u"eve"_s)};
    colorPrefs->stored.insert(u"ana"_s, colors({{u"eve"_s, 0xFF123456}, {u"cara"_s, 0xFF654321}}));
    // The stored settings name requests too. These are filtered by the relations, so of three
    // visible ids just eve is active.
    overlayPrefs->stored.insert(u"ana"_s, OrderedSet<QString>{u"eve"_s, u"dan"_s, u"cara"_s});
    const auto container = start();
    keep(*container, activeOverlayFriendsProvider);
    signIn(u"ana"_s);
    const QList<Friendship> friends = container->read(overlayFriendsProvider);
    ASSERT_EQ(test::idsOf(friends), (QStringList{u"ben"_s, u"eve"_s})) << "requests never show, whatever was stored";
    EXPECT_FALSE(friends[0].color);
    EXPECT_EQ(friends[1].color, QColor::fromRgba(0xFF123456));
    EXPECT_EQ(test::idsOf(container->read(activeOverlayFriendsProvider)), QStringList{u"eve"_s});

    container->notifier(visibleFriendsProvider).toggle(u"ben"_s);
    EXPECT_EQ(test::idsOf(container->read(activeOverlayFriendsProvider)), (QStringList{u"ben"_s, u"eve"_s}))
        << "in the relations' order";
    // The active list is worked out even though the overlay itself is off, as it is here without
    // an override.
    EXPECT_FALSE(container->read(friendOverlayEnabledProvider));
}

TEST_F(FriendColorProviders, AFailedRelationsFetchKeepsTheLastGoodFriends)
{
    service->relations = {test::relation(u"ben"_s)};
    const auto container = start();
    keep(*container, overlayFriendsProvider);
    signIn(u"ana"_s);
    ASSERT_EQ(test::idsOf(container->read(overlayFriendsProvider)), QStringList{u"ben"_s});

    service->listFails = true;
    // Forces a new fetch, which fails this time. The error shows on friendshipsProvider, while the
    // list built from it goes on using the last value that loaded.
    container->invalidate(friendshipsProvider);
    settle();
    ASSERT_TRUE(container->read(friendshipsProvider).hasError());
    EXPECT_EQ(test::idsOf(container->read(overlayFriendsProvider)), QStringList{u"ben"_s});
}

} // namespace
} // namespace velto
