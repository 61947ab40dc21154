/*
 * Saves and loads the chat preferences in temporary app data and compares them with the raw keys.
 * A user's hidden rooms, muted rooms and added cards are string lists, changed by edits that each
 * apply one change to what is stored. The chat look has a key for each value and is saved as a
 * change from the look before. Damage is handled differently too: a bad item in the hidden list is
 * skipped alone, while one look value of a wrong type resets the whole look.
 */
#include "services/prefs/chat_prefs.h"
#include "services/prefs/chat_style_prefs.h"
#include "services/prefs/preference_store.h"
#include "support/temp_app_data.h"
#include "support/test_values.h"
#include "support/wait_for_task.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// The per-user chat choices and the chat look in the preference store.
namespace velto {
namespace {

const QString kUser = u"user-1"_s;

class ChatPrefsTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_data.isValid()); }

    void store(const QString &key, const QStringList &items) const
    {
        ASSERT_TRUE(test::waitForTask(m_store.setStringList(key, items)));
    }

    test::TempAppData m_data;
    const PreferenceStore m_store;
    SharedChatPrefs m_prefs;
};

TEST_F(ChatPrefsTest, HiddenItemsSplitAtTheirLastBarAndBadItemsAreSkippedOneByOne)
{
    // Each item is a room id, a bar and a whole number. Splitting at the last bar lets an id
    // contain bars: "room|with|bars|42" is the room "room|with|bars" at 42. Items without a bar, a
    // room or a number are dropped, as are 12x and the number with a space before it. Signs are
    // accepted, but twenty nines do not fit into 64 bits.
    store(SharedChatPrefs::hiddenKey(kUser).name(), {
                                                        u"room-a|1700000000000"_s,
                                                        u"room|with|bars|42"_s,
                                                        u"no bar"_s,
                                                        u"|123"_s,
                                                        u"room-b|"_s,
                                                        u"room-c|12x"_s,
                                                        u"room-d| 12"_s,
                                                        u"room-e|-5"_s,
                                                        u"room-f|+7"_s,
                                                        u"room-a|99"_s,
                                                        u"room-g|99999999999999999999"_s,
                                                    });
    const OrderedMap<QString, qint64> hidden = test::waitForTask(m_prefs.loadHidden(kUser));
    // room-a appears twice and keeps its first place, although its value comes from the later
    // item.
    EXPECT_EQ(hidden.keys(), (QList<QString>{u"room-a"_s, u"room|with|bars"_s, u"room-e"_s, u"room-f"_s}));
    EXPECT_EQ(hidden.value(u"room-a"_s), 99) << "a later item replaces an earlier one";
    EXPECT_EQ(hidden.value(u"room|with|bars"_s), 42);
    EXPECT_EQ(hidden.value(u"room-e"_s), -5);
    EXPECT_EQ(hidden.value(u"room-f"_s), 7);
}

TEST_F(ChatPrefsTest, CollectionsRoundTripInTheirOrderPerUser)
{
    OrderedMap<QString, qint64> hidden;
    // An id with a bar has to survive the way out and back, and b goes in before a so that a
    // sorted result would be noticed.
    hidden.insert(u"b|x"_s, 2);
    hidden.insert(u"a"_s, 1);
    // One edit per room: the second has to keep what the first one stored, or only the last room
    // would be left.
    for (const auto &[roomId, at] : hidden)
        test::waitForTask(m_prefs.editHidden(kUser, setting(roomId, at)));
    test::waitForTask(m_prefs.editMuted(kUser, adding(u"r2"_s)));
    test::waitForTask(m_prefs.editMuted(kUser, adding(u"r1"_s)));
    test::waitForTask(m_prefs.editAddedCards(kUser, adding(u"m9"_s)));
    // The key ends with the user's id, which is what keeps users apart, and the items stand in the
    // order of the edits.
    EXPECT_EQ(test::waitForTask(m_store.getStringList(u"chat_hidden_user-1"_s)).value(),
              (QStringList{u"b|x|2"_s, u"a|1"_s}));
    EXPECT_EQ(test::waitForTask(m_store.getStringList(u"chat_muted_user-1"_s)).value(),
              (QStringList{u"r2"_s, u"r1"_s}));
    EXPECT_EQ(test::waitForTask(m_store.getStringList(u"chat_added_cards_user-1"_s)).value(), QStringList{u"m9"_s});
    EXPECT_EQ(test::waitForTask(m_prefs.loadHidden(kUser)).entries(), hidden.entries());
    EXPECT_EQ(test::waitForTask(m_prefs.loadMuted(kUser)).values(), (QList<QString>{u"r2"_s, u"r1"_s}));
    EXPECT_TRUE(test::waitForTask(m_prefs.loadMuted(u"user-2"_s)).isEmpty()) << "another user's choices are apart";
}

TEST_F(ChatPrefsTest, DuplicatesCollapseAndAValueOfAnotherTypeLoadsNothing)
{
    store(SharedChatPrefs::addedCardsKey(kUser).name(), {u"m1"_s, u"m2"_s, u"m1"_s});
    // The first m1 keeps its place and the repeated one is dropped.
    EXPECT_EQ(test::waitForTask(m_prefs.loadAddedCards(kUser)).values(), (QList<QString>{u"m1"_s, u"m2"_s}));
    // A plain string is not read as a list of one item: the muted rooms load as empty, and so do
    // the hidden ones when their key holds a number.
    ASSERT_TRUE(test::waitForTask(m_store.setString(SharedChatPrefs::mutedKey(kUser).name(), u"r1"_s)));
    ASSERT_TRUE(test::waitForTask(m_store.setInt(SharedChatPrefs::hiddenKey(kUser).name(), 3)));
    EXPECT_TRUE(test::waitForTask(m_prefs.loadMuted(kUser)).isEmpty());
    EXPECT_TRUE(test::waitForTask(m_prefs.loadHidden(kUser)).isEmpty());
}

// Takes over the temporary app data and the raw store of ChatPrefsTest, so looks can be written
// past the prefs class as well.
class ChatStylePrefsTest : public ChatPrefsTest
{
protected:
    [[nodiscard]] static ChatStyle load() { return test::waitForTask(SharedChatStylePrefs().load()); }
    // A change from the look saved last.
    void save(const ChatStyle &style)
    {
        test::waitForTask(SharedChatStylePrefs().save(m_saved, style));
        // Updated only after the save, which needs the earlier look to tell what changed.
        m_saved = style;
    }

    // Starts as the empty look, which matches a store with nothing in it.
    ChatStyle m_saved;
};

TEST_F(ChatStylePrefsTest, EachValueIsOptionalAndAWrongTypeSpoilsTheWholeLook)
{
    EXPECT_EQ(load(), ChatStyle{});
    ASSERT_TRUE(test::waitForTask(m_store.setString(SharedChatStylePrefs::backgroundImageKey.name(), u"bg.jpg"_s)));
    EXPECT_EQ(load(), ChatStyle{.backgroundImage = u"bg.jpg"_s});
    // Written as a 64-bit number because 0xFFC8623A is above 0x7FFFFFFF, the largest signed 32-bit
    // value.
    ASSERT_TRUE(test::waitForTask(m_store.setInt64(SharedChatStylePrefs::backgroundKey.name(), 0xFFC8623A)));
    EXPECT_EQ(load(), (ChatStyle{.background = 0xFFC8623A, .backgroundImage = u"bg.jpg"_s}));
    ASSERT_TRUE(test::waitForTask(m_store.setString(SharedChatStylePrefs::mineKey.name(), u"blue"_s)));
    // The background and the image are still stored and readable, yet the text under mineKey makes
    // the load return neither.
    EXPECT_EQ(load(), ChatStyle{});
}

TEST_F(ChatStylePrefsTest, SavingWritesSetValuesAndRemovesUnsetOnes)
{
    const ChatStyle full{.background = 0xFF000001, .backgroundImage = u"a.jpg"_s, .mine = 0xFF000002, .theirs = 3};
    save(full);
    EXPECT_EQ(load(), full);
    // Three of the four values are unset now. Their keys have to go, or the next load would mix
    // the old background, image and theirs into the new look.
    save(ChatStyle{.mine = 0xFFFFFFFF});
    EXPECT_EQ(load(), ChatStyle{.mine = 0xFFFFFFFF});
    EXPECT_TRUE(test::waitForTask(m_store.getInt64(SharedChatStylePrefs::backgroundKey.name())).isAbsent());
    EXPECT_TRUE(test::waitForTask(m_store.getString(SharedChatStylePrefs::backgroundImageKey.name())).isAbsent());
}

} // namespace
} // namespace velto
