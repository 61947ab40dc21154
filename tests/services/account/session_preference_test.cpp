/*
 * Checks how the keep-signed-in choice is kept in, or falls back from, a preference file in a
 * temporary folder. SetUp points the app data folder there before a test body runs; the tests then
 * read and write through m_preference, a separate PreferenceStore or the raw file. A missing,
 * mistyped or unreadable choice is expected to read as true.
 */
#include "base/app_paths.h"
#include "services/account/session_preference.h"
#include "services/prefs/preference_store.h"
#include "support/wait_for_task.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

class SessionPreferenceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        setAppDataFolder(m_folder.path());
    }
    // The folder setting is not part of the fixture and would outlive it, so it is emptied here,
    // before m_folder is destroyed.
    void TearDown() override { setAppDataFolder({}); }

    void writeFile(const QString &name, const QByteArray &text) const
    {
        QFile file(m_folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(text), text.size());
    }

    QTemporaryDir m_folder;
    PrefsSessionPreference m_preference;
};

TEST_F(SessionPreferenceTest, AFreshDeviceStaysSignedIn)
{
    EXPECT_TRUE(test::waitForTask(m_preference.keepSignedIn()));
}

TEST_F(SessionPreferenceTest, TheChoiceIsStoredUnderItsKey)
{
    test::waitForTask(m_preference.setKeepSignedIn(false));
    EXPECT_FALSE(test::waitForTask(m_preference.keepSignedIn()));
    // A second store reads the key directly, which pins both its name and its bool type.
    const PrefValue<bool> stored = test::waitForTask(PreferenceStore().getBool(u"keep_signed_in"_s));
    ASSERT_TRUE(stored.hasValue());
    EXPECT_FALSE(stored.value());
    test::waitForTask(m_preference.setKeepSignedIn(true));
    EXPECT_TRUE(test::waitForTask(m_preference.keepSignedIn()));
}

TEST_F(SessionPreferenceTest, AChoiceOfAnotherKindCountsAsStayingSignedIn)
{
    test::waitForTask(PreferenceStore().setString(u"keep_signed_in"_s, u"false"_s));
    EXPECT_TRUE(test::waitForTask(m_preference.keepSignedIn()));
}

TEST_F(SessionPreferenceTest, AChoiceInABrokenFileCountsAsStayingSignedIn)
{
    // The JSON stops inside the word false, so it cannot be parsed although the key is legible.
    writeFile(u"preferences.json"_s, "{\"keep_signed_in\": fal");
    EXPECT_TRUE(test::waitForTask(m_preference.keepSignedIn()));
}

TEST_F(SessionPreferenceTest, AChoiceThatCannotBeStoredIsDropped)
{
    // A file where the folder should be: nothing can be written below it.
    writeFile(u"blocker"_s, "x");
    setAppDataFolder(m_folder.filePath(u"blocker"_s));
    // The failed write must not reach the caller; the read after it finds no stored false and
    // gives the default.
    EXPECT_NO_THROW(test::waitForTask(m_preference.setKeepSignedIn(false)));
    EXPECT_TRUE(test::waitForTask(m_preference.keepSignedIn()));
}

} // namespace
} // namespace velto
