/*
 * Exercises the tour preferences: the switch for automatic starts, each user's list of seen ids,
 * and the older flag per user and tab. Changes go through m_prefs, while a separate
 * PreferenceStore reads or plants the raw values. That way both the answers and the stored form
 * are pinned down.
 */
#include "services/prefs/preference_store.h"
#include "services/prefs/tour_prefs.h"
#include "support/temp_app_data.h"
#include "support/wait_for_task.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

class TourPrefsTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_data.isValid()); }

    // Reads the raw list past m_prefs. The fallback holds a single dash, so a missing key can be
    // told from a stored empty list.
    [[nodiscard]] static QStringList storedSeen(const QString &user)
    {
        return test::waitForTask(PreferenceStore().getStringList(SharedTourPrefs::seenKey(user).name()))
            .valueOr({u"-"_s});
    }

    // Declared before m_prefs, so the temporary folder is set up first and removed last.
    test::TempAppData m_data;
    SharedTourPrefs m_prefs;
};

TEST_F(TourPrefsTest, ToursStartByThemselvesUntilSwitchedOff)
{
    EXPECT_TRUE(test::waitForTask(m_prefs.autoEnabled())) << "nothing stored";
    test::waitForTask(m_prefs.setAutoEnabled(false));
    // A missing key would read as true here and fail, so this proves that false was really
    // written.
    EXPECT_EQ(test::waitForTask(PreferenceStore().getBool(u"tour_auto"_s)).valueOr(true), false);
    EXPECT_FALSE(test::waitForTask(m_prefs.autoEnabled()));
    ASSERT_TRUE(test::waitForTask(PreferenceStore().setString(u"tour_auto"_s, u"no"_s)));
    EXPECT_TRUE(test::waitForTask(m_prefs.autoEnabled())) << "a value of another type";
}

TEST_F(TourPrefsTest, SeenIdsAreKeptPerUserInOrderWithoutRepeats)
{
    EXPECT_TRUE(test::waitForTask(m_prefs.seen(u"local"_s)).isEmpty());
    test::waitForTask(m_prefs.addSeen(u"local"_s, {u"b"_s, u"a"_s}));
    // The list holds b, a at this point. The repeated a keeps its place and c is appended once,
    // which gives b, a, c.
    test::waitForTask(m_prefs.addSeen(u"local"_s, {u"a"_s, u"c"_s, u"c"_s}));
    EXPECT_EQ(storedSeen(u"local"_s), (QStringList{u"b"_s, u"a"_s, u"c"_s}));
    EXPECT_EQ(test::waitForTask(m_prefs.seen(u"local"_s)).values(), (QStringList{u"b"_s, u"a"_s, u"c"_s}));
    EXPECT_TRUE(test::waitForTask(m_prefs.seen(u"u1"_s)).isEmpty()) << "another user's list";

    test::waitForTask(m_prefs.removeSeen(u"local"_s, {u"a"_s, u"b"_s, u"c"_s}));
    EXPECT_EQ(storedSeen(u"local"_s), QStringList()) << "an empty list, not a removed key";
}

TEST_F(TourPrefsTest, ChangesHandedInTogetherAreAllKept)
{
    // None awaited before the next is handed in: each must see the one before.
    QCoro::Task<> first = m_prefs.addSeen(u"u1"_s, {u"a"_s, u"b"_s});
    QCoro::Task<> second = m_prefs.addSeen(u"u1"_s, {u"c"_s});
    QCoro::Task<> third = m_prefs.removeSeen(u"u1"_s, {u"a"_s});
    QCoro::Task<> fourth = m_prefs.addSeen(u"u1"_s, {u"d"_s});
    // Awaited out of turn on purpose: the result must follow the order of handing in, not of
    // awaiting. The list goes a, b, then a, b, c, then b, c, and ends as b, c, d.
    test::waitForTask(std::move(fourth));
    test::waitForTask(std::move(first));
    test::waitForTask(std::move(second));
    test::waitForTask(std::move(third));
    EXPECT_EQ(storedSeen(u"u1"_s), (QStringList{u"b"_s, u"c"_s, u"d"_s}));
}

TEST_F(TourPrefsTest, TheLegacyFlagIsReadAndRemovedPerUserAndTab)
{
    const QString key = SharedTourPrefs::legacyKey(u"u1"_s, u"calendar"_s).name();
    EXPECT_EQ(key, u"tour_done_u1_calendar"_s);
    EXPECT_FALSE(test::waitForTask(m_prefs.legacyDone(u"u1"_s, u"calendar"_s)));
    ASSERT_TRUE(test::waitForTask(PreferenceStore().setBool(key, true)));
    EXPECT_TRUE(test::waitForTask(m_prefs.legacyDone(u"u1"_s, u"calendar"_s)));
    // The flag set for the calendar tab must not count for another tab of the same user.
    EXPECT_FALSE(test::waitForTask(m_prefs.legacyDone(u"u1"_s, u"friends"_s)));
    test::waitForTask(m_prefs.clearLegacy(u"u1"_s, u"calendar"_s));
    // Clearing removes the key; a stored false would not pass as absent.
    EXPECT_TRUE(test::waitForTask(PreferenceStore().getBool(key)).isAbsent());
}

} // namespace
} // namespace velto
