/*
 * Saves and loads the collapsed flag in a temporary folder, with PreferenceStore reading and
 * overwriting the key directly.
 */
#include "services/prefs/preference_store.h"
#include "services/prefs/sidebar_prefs.h"
#include "support/temp_app_data.h"
#include "support/wait_for_task.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

class SidebarPrefsTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_data.isValid()); }

    test::TempAppData m_data;
};

TEST_F(SidebarPrefsTest, TheFlagIsKeptUnderItsKeyAndAnythingElseReadsAsNotCollapsed)
{
    EXPECT_FALSE(test::waitForTask(SharedSidebarPrefs().load())) << "nothing stored";

    test::waitForTask(SharedSidebarPrefs().save(true));
    // The key is spelled out instead of taken from collapsedKey, so a changed key name, which
    // would lose flags already stored, fails here.
    EXPECT_TRUE(test::waitForTask(PreferenceStore().getBool(u"nav_sidebar_collapsed"_s)).valueOr(false));
    EXPECT_TRUE(test::waitForTask(SharedSidebarPrefs().load()));

    // Text where a bool is expected must load as false.
    ASSERT_TRUE(test::waitForTask(PreferenceStore().setString(SharedSidebarPrefs::collapsedKey.name(), u"yes"_s)));
    EXPECT_FALSE(test::waitForTask(SharedSidebarPrefs().load())) << "a value of another type";
}

} // namespace
} // namespace velto
