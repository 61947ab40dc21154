/*
 * Checks how the calendar's background and the widgets' photo choices are kept in the preference
 * store. The tests save through the prefs classes and look at the raw keys, or set raw keys and
 * load through the classes. Every load uses a new prefs object, so no test depends on something an
 * earlier object remembered. A save is given the choice before and the one after, and what it
 * writes depends on both.
 */
#include "services/prefs/calendar_background_prefs.h"
#include "services/prefs/preference_store.h"
#include "services/prefs/widget_photo_prefs.h"
#include "support/temp_app_data.h"
#include "support/wait_for_task.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

const CalendarBackground kPicture{
    .fileName = u"cal_bg_1700000000000000.jpg"_s, .dim = 0.5, .blur = true, .zoom = 2.0, .alignX = -0.5, .alignY = 1};

class BackgroundPrefsTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_data.isValid()); }

    [[nodiscard]] static CalendarBackground loadCalendar()
    {
        return test::waitForTask(SharedCalendarBackgroundPrefs().load());
    }
    [[nodiscard]] static WidgetPhotos loadWidgets() { return test::waitForTask(SharedWidgetPhotoPrefs().load()); }

    // A getter asks for one type, so the key is tried as each of the three types asked for here;
    // it counts as stored unless all three answer absent.
    [[nodiscard]] bool hasKey(const QString &key) const
    {
        return !test::waitForTask(m_store.getString(key)).isAbsent() ||
               !test::waitForTask(m_store.getDouble(key)).isAbsent() ||
               !test::waitForTask(m_store.getBool(key)).isAbsent();
    }
    [[nodiscard]] double number(const QString &key) const
    {
        // No test expects -100, so a missing key cannot pass for a stored number.
        return test::waitForTask(m_store.getDouble(key)).valueOr(-100);
    }

    test::TempAppData m_data;
    const PreferenceStore m_store;
};

TEST_F(BackgroundPrefsTest, NothingStoredIsNoPictureAndEveryWidgetOff)
{
    EXPECT_EQ(loadCalendar(), CalendarBackground{});
    const WidgetPhotos photos = loadWidgets();
    for (const WidgetKind kind : WidgetKind::values())
        EXPECT_EQ(photos.of(kind), WidgetPhoto{}) << kind.name().toStdString();
}

TEST_F(BackgroundPrefsTest, TheCalendarsBackgroundComesBackAsSavedAndClearedRemovesTheFile)
{
    test::waitForTask(SharedCalendarBackgroundPrefs().save(CalendarBackground{}, kPicture));
    EXPECT_EQ(loadCalendar(), kPicture);
    EXPECT_EQ(test::waitForTask(m_store.getString(u"cal_bg_file"_s)).valueOr({}), *kPicture.fileName);

    // Clearing treats the keys differently: the file's key is removed, while the numbers are
    // written back as their defaults, dim 0.35, zoom 1 and alignment 0.
    test::waitForTask(SharedCalendarBackgroundPrefs().save(kPicture, CalendarBackground{}));
    EXPECT_FALSE(hasKey(u"cal_bg_file"_s));
    EXPECT_DOUBLE_EQ(number(u"cal_bg_dim"_s), 0.35);
    EXPECT_DOUBLE_EQ(number(u"cal_bg_zoom"_s), 1.0);
    EXPECT_DOUBLE_EQ(number(u"cal_bg_ax"_s), 0.0);
    EXPECT_EQ(loadCalendar(), CalendarBackground{});
}

TEST_F(BackgroundPrefsTest, StoredValuesAreTakenAsTheyAreAndAWrongKindSpoilsTheWhole)
{
    ASSERT_TRUE(test::waitForTask(m_store.setString(u"cal_bg_file"_s, u"cal_bg_1.jpg"_s)));
    ASSERT_TRUE(test::waitForTask(m_store.setDouble(u"cal_bg_dim"_s, 0.9)));
    EXPECT_DOUBLE_EQ(loadCalendar().dim, 0.9) << "out of the editor's range, used as stored";

    // Text where a number belongs: the load gives up as a whole, so the file name and the dim
    // stored above are lost to it as well, though both are readable.
    ASSERT_TRUE(test::waitForTask(m_store.setString(u"cal_bg_zoom"_s, u"big"_s)));
    EXPECT_EQ(loadCalendar(), CalendarBackground{});
}

TEST_F(BackgroundPrefsTest, AWidgetsModeFallsBackToTheOlderSwitch)
{
    // An empty legacy or listMode means that the key is not stored at all, which differs from a
    // stored false.
    struct Case {
        const char *name;
        std::optional<bool> legacy;
        std::optional<QString> listMode;
        WidgetPhotoMode month;
        WidgetPhotoMode list;
    };
    // Only the list widget ever gets a stored mode, so month shows what the older switch does
    // alone. In the last case the switch is on and month follows it, but "photo" names no mode:
    // the list goes off and does not fall back to the switch.
    const Case cases[] = {
        {"nothing", {}, {}, WidgetPhotoMode::off, WidgetPhotoMode::off},
        {"the older switch on", true, {}, WidgetPhotoMode::same, WidgetPhotoMode::same},
        {"the older switch off", false, {}, WidgetPhotoMode::off, WidgetPhotoMode::off},
        {"a stored mode wins", true, u"own"_s, WidgetPhotoMode::same, WidgetPhotoMode::own},
        {"a mode of no name", true, u"photo"_s, WidgetPhotoMode::same, WidgetPhotoMode::off},
    };
    for (const Case &c : cases) {
        // The cases share one store, so both keys are removed first and no case depends on its
        // place in the table. Removing a key that is not there also counts as success, as in the
        // first round.
        ASSERT_TRUE(test::waitForTask(m_store.remove(SharedWidgetPhotoPrefs::legacyKey.name())));
        ASSERT_TRUE(test::waitForTask(m_store.remove(u"wphoto_list_mode"_s)));
        if (c.legacy) {
            ASSERT_TRUE(test::waitForTask(m_store.setBool(SharedWidgetPhotoPrefs::legacyKey.name(), *c.legacy)));
        }
        if (c.listMode) {
            ASSERT_TRUE(test::waitForTask(m_store.setString(u"wphoto_list_mode"_s, *c.listMode)));
        }
        const WidgetPhotos photos = loadWidgets();
        EXPECT_EQ(photos.of(WidgetKind::month).mode, c.month) << c.name;
        EXPECT_EQ(photos.of(WidgetKind::list).mode, c.list) << c.name;
    }
}

TEST_F(BackgroundPrefsTest, SavingWritesWhatChangedAndEveryKindsModeButNeverTheOlderSwitch)
{
    ASSERT_TRUE(test::waitForTask(m_store.setBool(SharedWidgetPhotoPrefs::legacyKey.name(), true)));
    const WidgetPhotos loaded = loadWidgets();
    // Only the desktop widget differs from what was loaded, so only its file and numbers are due
    // to be written.
    const WidgetPhotos photos =
        loaded.with_(WidgetKind::desktop, WidgetPhoto{.mode = WidgetPhotoMode::own, .own = kPicture});
    test::waitForTask(SharedWidgetPhotoPrefs().save(loaded, photos));

    // This mode came from the older switch when loaded. The save gives month a key of its own,
    // which from then on wins over the switch.
    EXPECT_EQ(test::waitForTask(m_store.getString(u"wphoto_month_mode"_s)).valueOr({}), u"same"_s);
    EXPECT_EQ(test::waitForTask(m_store.getString(u"wphoto_list_mode"_s)).valueOr({}), u"same"_s);
    EXPECT_EQ(test::waitForTask(m_store.getString(u"wphoto_desktop_mode"_s)).valueOr({}), u"own"_s);
    EXPECT_EQ(test::waitForTask(m_store.getString(u"wphoto_desktop_file"_s)).valueOr({}), *kPicture.fileName);
    EXPECT_DOUBLE_EQ(number(u"wphoto_desktop_dim"_s), kPicture.dim);
    EXPECT_FALSE(hasKey(u"wphoto_month_file"_s));
    EXPECT_FALSE(hasKey(u"wphoto_month_dim"_s)) << "unchanged, so left as the store has it";
    EXPECT_TRUE(test::waitForTask(m_store.getBool(SharedWidgetPhotoPrefs::legacyKey.name())).valueOr(false))
        << "read only";
    EXPECT_EQ(loadWidgets(), photos);
}

TEST_F(BackgroundPrefsTest, AWrongKindAnywhereGivesNoWidgetChoicesAtAll)
{
    ASSERT_TRUE(test::waitForTask(m_store.setBool(SharedWidgetPhotoPrefs::legacyKey.name(), true)));
    // One bad value of one widget is enough. Without it the switch would give month and list the
    // mode same.
    ASSERT_TRUE(test::waitForTask(m_store.setString(u"wphoto_desktop_blur"_s, u"yes"_s)));
    EXPECT_EQ(loadWidgets(), WidgetPhotos{}) << "the older switch is dropped too";
}

} // namespace
} // namespace velto
