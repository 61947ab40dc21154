/*
 * Puts picture files of chosen ages into a temporary photo folder, starts the upkeep and compares
 * the names that are left. Whether a file goes depends on its modification time and on the stored
 * settings, so both have to be in place before leftAfterTheStart() builds its container.
 */
#include "providers/photos/photo_folder_upkeep.h"
#include "services/prefs/preference_store.h"
#include "state/container.h"
#include "support/temp_app_data.h"
#include "support/test_pictures.h"
#include "support/wait_for_task.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using test::waitForTask;

// The pictures chosen in the settings, in the photo folder at the program's start: those no stored
// setting names and older than the upkeep's age go, the others stay.
class SettingsPicturesAtStart : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_data.isValid());
        ASSERT_TRUE(QDir().mkpath(folder()));
    }

    [[nodiscard]] QString folder() const { return m_data.filePath(u"photos"_s); }

    // Sets the access and modification times back by the age, so one hour gives now minus 3600
    // seconds. This has to follow the write, which sets the modification time to the present.
    void plant(const QString &name, std::chrono::seconds age) const
    {
        const QString path = QDir(folder()).filePath(name);
        test::writeTestFile(path, "picture");
        const timespec then{.tv_sec = ::time(nullptr) - age.count(), .tv_nsec = 0};
        const timespec times[2] = {then, then};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    }

    // Starts the program's upkeep and waits for its first sweep.
    [[nodiscard]] QStringList leftAfterTheStart() const
    {
        state::Container program;
        const state::Subscription upkeep = program.listen(photoFolderUpkeepProvider, [](int) {});
        // The provider's value becomes 1 with the first sweep, which gets up to 20 seconds.
        // ASSERT_TRUE cannot be used in a function that returns a value.
        EXPECT_TRUE(QTest::qWaitFor([&] { return program.read(photoFolderUpkeepProvider) == 1; }, 20'000));
        // Sorted by name, so the expected lists must be in that order too.
        return QDir(folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    test::TempAppData m_data;
};

TEST_F(SettingsPicturesAtStart, ThoseNoStoredSettingNamesGoOnceOldEnough)
{
    const std::chrono::hours old{1};
    for (const QString &name : {u"cal_bg_1.jpg"_s, u"cal_bg_2.jpg"_s, u"wphoto_desktop_3.jpg"_s,
                                u"wphoto_month_4.jpg"_s, u"chat_bg_5.jpg"_s, u"chat_bg_6.jpg"_s})
        plant(name, old);
    // No setting names this one either; its age alone keeps it.
    plant(u"cal_bg_7.jpg"_s, std::chrono::minutes(1));
    // A widget kind keeps its own picture while it shows another.
    const QList<PrefChange> settings{{u"cal_bg_file"_s, u"cal_bg_2.jpg"_s},
                                     {u"wphoto_desktop_file"_s, u"wphoto_desktop_3.jpg"_s},
                                     {u"wphoto_desktop_mode"_s, u"same"_s},
                                     {u"chat_style_bg_image"_s, u"chat_bg_5.jpg"_s}};
    ASSERT_TRUE(waitForTask(PreferenceStore().setAll(settings)));

    // Of the seven files, cal_bg_1, wphoto_month_4 and chat_bg_6 go, being both unnamed and an
    // hour old.
    const QStringList expected{u"cal_bg_2.jpg"_s, u"cal_bg_7.jpg"_s, u"chat_bg_5.jpg"_s, u"wphoto_desktop_3.jpg"_s};
    EXPECT_EQ(leftAfterTheStart(), expected);
}

TEST_F(SettingsPicturesAtStart, AllStayWhenTheSettingsCannotBeRead)
{
    plant(u"cal_bg_1.jpg"_s, std::chrono::hours(1));
    {
        QFile preferences(PreferenceStore().filePath());
        ASSERT_TRUE(preferences.open(QIODevice::WriteOnly));
        // The JSON breaks off before the value. Taken for empty settings, it would leave the old
        // picture unnamed and have it removed.
        preferences.write("{\"cal_bg_file\": ");
    }
    EXPECT_EQ(leftAfterTheStart(), QStringList{u"cal_bg_1.jpg"_s});
}

} // namespace
} // namespace velto
