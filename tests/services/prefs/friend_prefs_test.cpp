/*
 * Checks the preference classes for friend colours, the visible overlay friends, the overlay intro
 * and the birthday alert against a real store in a temporary data folder. A test either writes raw
 * values through the fixture's store and loads them through a preference class, or edits through
 * the class and reads the raw list back, so the stored text is pinned as well as the result. Both
 * sides name their keys through the classes' own key functions and constants. The plain parser of
 * numbered items is tested without a store.
 */
#include "services/prefs/friend_color_prefs.h"
#include "services/prefs/notification_prefs.h"
#include "services/prefs/overlay_prefs.h"
#include "services/prefs/preference_store.h"
#include "services/prefs/quiet_prefs.h"
#include "support/temp_app_data.h"
#include "support/test_values.h"
#include "support/wait_for_task.h"

#include <gtest/gtest.h>

#include <utility>

using namespace Qt::Literals::StringLiterals;

// The stores of friend colours, the friend overlay and the birthday switch.
namespace velto {
namespace {

class FriendPrefsTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test works in a folder that
    // could not be made.
    void SetUp() override { ASSERT_TRUE(m_data.isValid()); }

    // The put helpers return void because ASSERT_TRUE needs it. A failed assertion leaves just the
    // helper, and the calling test goes on with its failure already recorded.
    void putList(const QString &key, const QStringList &items) const
    {
        ASSERT_TRUE(test::waitForTask(m_store.setStringList(key, items)));
    }
    void putBool(const QString &key, bool value) const { ASSERT_TRUE(test::waitForTask(m_store.setBool(key, value))); }
    void putText(const QString &key, const QString &value) const
    {
        ASSERT_TRUE(test::waitForTask(m_store.setString(key, value)));
    }
    [[nodiscard]] QStringList listAt(const QString &key) const
    {
        // An absent key and a value of another type both come back as the one item "(none)", which
        // no expected list contains, so a missing write shows in the failure message.
        return test::waitForTask(m_store.getStringList(key)).valueOr({u"(none)"_s});
    }

    // Declared before m_store so that the temporary folder exists when the store is built and
    // outlives it.
    test::TempAppData m_data;
    const PreferenceStore m_store;
};

TEST(NumberedItems, CutAtTheLastSeparatorAndSkipWhatCannotBeRead)
{
    // Skipped are an empty name (=3), no separator (plain), no number (d=), text (e=x), a space on
    // either side of the number (f, i), a fraction (j) and a number beyond 64 bits (k). A leading
    // + or - is accepted.
    const QStringList items{u"a=1"_s,
                            u"b=c=2"_s,
                            u"=3"_s,
                            u"plain"_s,
                            u"d="_s,
                            u"e=x"_s,
                            u"f= 4"_s,
                            u"g=+5"_s,
                            u"h=-6"_s,
                            u"i=7 "_s,
                            u"a=8"_s,
                            u"j=1.5"_s,
                            u"k=99999999999999999999"_s};
    const OrderedMap<QString, qint64> numbers = numberedItems(items, u'=');
    EXPECT_EQ(numbers.keys(), (QStringList{u"a"_s, u"b=c"_s, u"g"_s, u"h"_s}));
    // "a=1" is inserted first and "a=8" later overwrites its value, so a stays at the front with 8
    // rather than moving behind h.
    EXPECT_EQ(numbers.values(), (QList<qint64>{8, 2, 5, -6})) << "a later item replaces an earlier one in its place";
    // With '|' as the separator, "room=12" holds none and is skipped, which leaves the single key
    // from "room|12".
    EXPECT_EQ(numberedItems({u"room|12"_s, u"room=12"_s}, u'|').keys(), QStringList{u"room"_s});
}

TEST_F(FriendPrefsTest, ColoursLoadPerUserAndMalformedItemsAreSkippedOneByOne)
{
    putList(SharedFriendColorPrefs::key(u"me"_s).name(),
            {u"u1=4283398812"_s, u"u=2=4290797690"_s, u"=4283398812"_s, u"u3"_s, u"u4=blue"_s, u"u5=-1"_s});
    // A second user's list lies in the same store, so a load that ignored the user id would bring
    // in u9.
    putList(SharedFriendColorPrefs::key(u"other"_s).name(), {u"u9=1"_s});
    const FriendColors colors = test::waitForTask(SharedFriendColorPrefs().load(u"me"_s));
    EXPECT_EQ(colors.keys(), (QStringList{u"u1"_s, u"u=2"_s, u"u5"_s}));
    // Colours are stored as decimal ARGB: 4283398812 is 0xFF4F7A9C. The -1 of u5 is a readable
    // number and keeps its low 32 bits, 0xFFFFFFFF.
    EXPECT_EQ(colors.values(), (QList<QRgb>{0xFF4F7A9C, 0xFFC0607A, 0xFFFFFFFF}));
    EXPECT_TRUE(test::waitForTask(SharedFriendColorPrefs().load(u"nobody"_s)).isEmpty());
}

TEST_F(FriendPrefsTest, OpaqueColoursAreWrittenUnsignedAndLoadBackTheSame)
{
    FriendColors colors;
    // b goes in before a=x, so the stored list also shows that insertion order is kept rather than
    // sorted.
    colors.insert(u"b"_s, 0xFF112233);
    colors.insert(u"a=x"_s, 0x80FFFFFF);
    for (const auto &[friendId, argb] : colors)
        test::waitForTask(SharedFriendColorPrefs().edit(u"me"_s, setting(friendId, argb)));
    // 0xFF112233 is above the largest signed 32-bit number; as a signed int it would be written
    // negative instead of as 4279312947.
    EXPECT_EQ(listAt(SharedFriendColorPrefs::key(u"me"_s).name()),
              (QStringList{u"b=4279312947"_s, u"a=x=2164260863"_s}));
    EXPECT_EQ(test::waitForTask(SharedFriendColorPrefs().load(u"me"_s)), colors);
}

TEST_F(FriendPrefsTest, VisibleFriendsLoadAsASetAndSaveInTheirOrder)
{
    putList(SharedOverlayPrefs::visibleKey(u"me"_s).name(), {u"b"_s, u"a"_s, u"b"_s});
    EXPECT_EQ(test::waitForTask(SharedOverlayPrefs().loadVisible(u"me"_s)), (OrderedSet<QString>{u"b"_s, u"a"_s}));
    // Editing starts from the stored list b, a, b: removing b takes both copies away, and c is
    // then added at the end.
    test::waitForTask(SharedOverlayPrefs().editVisible(u"me"_s, removing(u"b"_s)));
    test::waitForTask(SharedOverlayPrefs().editVisible(u"me"_s, adding(u"c"_s)));
    EXPECT_EQ(listAt(SharedOverlayPrefs::visibleKey(u"me"_s).name()), (QStringList{u"a"_s, u"c"_s}));
}

// The two switches have opposite defaults, so the test reads both before anything is stored and
// again after each was changed.
TEST_F(FriendPrefsTest, TheIntroIsUnseenUntilMarkedAndTheBirthdaySwitchIsOnUntilTurnedOff)
{
    SharedOverlayPrefs overlay;
    SharedNotificationPrefs notifications;
    EXPECT_FALSE(test::waitForTask(overlay.introSeen()));
    EXPECT_TRUE(test::waitForTask(notifications.loadBirthdayAlert()));

    test::waitForTask(overlay.setIntroSeen());
    test::waitForTask(notifications.saveBirthdayAlert(false));
    EXPECT_TRUE(test::waitForTask(overlay.introSeen()));
    EXPECT_FALSE(test::waitForTask(notifications.loadBirthdayAlert()));
    test::waitForTask(notifications.saveBirthdayAlert(true));
    EXPECT_TRUE(test::waitForTask(notifications.loadBirthdayAlert()));
}

TEST_F(FriendPrefsTest, AValueOfAnotherTypeReadsAsNothingStored)
{
    // Each key gets a value that looks plausible but has the wrong type. The text "false" must not
    // turn the birthday alert off, nor the list {"true"} mark the intro as seen.
    putText(SharedFriendColorPrefs::key(u"me"_s).name(), u"u1=1"_s);
    putBool(SharedOverlayPrefs::visibleKey(u"me"_s).name(), true);
    putList(SharedOverlayPrefs::introSeenKey.name(), {u"true"_s});
    putText(SharedNotificationPrefs::birthdayKey.name(), u"false"_s);
    EXPECT_TRUE(test::waitForTask(SharedFriendColorPrefs().load(u"me"_s)).isEmpty());
    EXPECT_TRUE(test::waitForTask(SharedOverlayPrefs().loadVisible(u"me"_s)).isEmpty());
    EXPECT_FALSE(test::waitForTask(SharedOverlayPrefs().introSeen()));
    EXPECT_TRUE(test::waitForTask(SharedNotificationPrefs().loadBirthdayAlert()));
}

} // namespace
} // namespace velto
