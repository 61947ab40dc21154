/*
 * Checks how the saved theme, theme mode and font are stored by name and read back, and which
 * defaults stand in when a name or the whole store cannot be used. Tests put raw strings under the
 * keys of the preference classes and load through those classes, or save through them and read the
 * raw string. A name that is not recognised affects its own setting alone, while a value of
 * another type or an unreadable file gives the complete default look. The last two tests cover the
 * plain value types without a store.
 */
#include "services/prefs/appearance_prefs.h"
#include "services/prefs/font_prefs.h"
#include "services/prefs/preference_store.h"
#include "support/temp_app_data.h"
#include "support/test_values.h"
#include "support/wait_for_task.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <optional>
#include <tuple>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

class LookPrefs : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_data.isValid()); }

    // Makes a store for the one call. Stores on the same data folder share what is written, so the
    // preference class built later by the test sees this value.
    static void putString(const QString &key, const QString &value)
    {
        ASSERT_TRUE(test::waitForTask(PreferenceStore().setString(key, value)));
    }
    [[nodiscard]] static QString storedString(const QString &key)
    {
        // "<absent>" also stands for a value that is not a string, and it differs from the names
        // the tests expect.
        return test::waitForTask(PreferenceStore().getString(key)).valueOr(u"<absent>"_s);
    }

    test::TempAppData m_data;
};

TEST_F(LookPrefs, AppearanceIsReadNameByName)
{
    struct Case {
        const char *name;
        // An empty optional means the key is not stored at all, which is a different case from a
        // stored name that is unknown.
        std::optional<QString> theme;
        std::optional<QString> mode;
        Appearance expected;
    };
    // Names match by exact case: "LIGHT" is unknown and gives system. Theme and mode fall back
    // separately, so "sunset" with "dark" loads as morning but still dark.
    const Case cases[] = {
        {"nothing stored", {}, {}, {VeltoThemeChoice::morning, ThemeMode::system}},
        {"both stored", u"dusk"_s, u"dark"_s, {VeltoThemeChoice::dusk, ThemeMode::dark}},
        {"light", u"forest"_s, u"light"_s, {VeltoThemeChoice::forest, ThemeMode::light}},
        {"mode in capitals", u"forest"_s, u"LIGHT"_s, {VeltoThemeChoice::forest, ThemeMode::system}},
        {"system written out", u"dusk"_s, u"system"_s, {VeltoThemeChoice::dusk, ThemeMode::system}},
        {"unknown theme", u"sunset"_s, u"dark"_s, {VeltoThemeChoice::morning, ThemeMode::dark}},
        {"only the mode", {}, u"dark"_s, {VeltoThemeChoice::morning, ThemeMode::dark}},
    };
    for (const Case &c : cases) {
        // The cases share one store, so what the previous case wrote has to go first; otherwise
        // "only the mode" would still find a theme. Removing an absent key succeeds, which the
        // first case relies on.
        ASSERT_TRUE(test::waitForTask(PreferenceStore().remove(SharedAppearancePrefs::themeKey.name())));
        ASSERT_TRUE(test::waitForTask(PreferenceStore().remove(SharedAppearancePrefs::modeKey.name())));
        if (c.theme)
            putString(SharedAppearancePrefs::themeKey.name(), *c.theme);
        if (c.mode)
            putString(SharedAppearancePrefs::modeKey.name(), *c.mode);
        // The case name is printed on failure, since the loop gives no other hint of which row was
        // running.
        EXPECT_EQ(test::waitForTask(SharedAppearancePrefs().load()), c.expected) << c.name;
    }
}

TEST_F(LookPrefs, AnUnknownNameStaysStoredUntilTheUserChooses)
{
    // Loading must not write the fallback back: a name this program does not know stays in the
    // file until another choice is saved.
    putString(SharedAppearancePrefs::themeKey.name(), u"sunset"_s);
    putString(SharedFontPrefs::fontKey.name(), u"comicSans"_s);
    EXPECT_EQ(test::waitForTask(SharedAppearancePrefs().load()).choice, VeltoThemeChoice::morning);
    EXPECT_EQ(test::waitForTask(SharedFontPrefs().load()), AppFont::gowunBatang);
    EXPECT_EQ(storedString(SharedAppearancePrefs::themeKey.name()), u"sunset"_s);
    EXPECT_EQ(storedString(SharedFontPrefs::fontKey.name()), u"comicSans"_s);
}

TEST_F(LookPrefs, AValueOfAnotherKindGivesTheDefaultLook)
{
    // The stored theme is valid, yet the result is the full default and not forest. A mode of
    // another type discards both fields, unlike an unknown name, which costs just its own field.
    putString(SharedAppearancePrefs::themeKey.name(), u"forest"_s);
    ASSERT_TRUE(test::waitForTask(PreferenceStore().setBool(SharedAppearancePrefs::modeKey.name(), true)));
    EXPECT_EQ(test::waitForTask(SharedAppearancePrefs().load()), Appearance{});

    ASSERT_TRUE(test::waitForTask(PreferenceStore().setInt(SharedFontPrefs::fontKey.name(), 3)));
    EXPECT_EQ(test::waitForTask(SharedFontPrefs().load()), AppFont::gowunBatang);
}

// The file is read once per process, so each broken store gets a data folder of its own.
TEST_F(LookPrefs, ACorruptStoreGivesTheDefaults)
{
    // Written by hand before the first load, because the file is read once and kept; a later
    // change might not be noticed.
    QFile file(m_data.filePath(u"preferences.json"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{ not json");
    file.close();
    EXPECT_EQ(test::waitForTask(SharedAppearancePrefs().load()), Appearance{});
    EXPECT_EQ(test::waitForTask(SharedFontPrefs().load()), AppFont::gowunBatang);
}

TEST_F(LookPrefs, AnUnreadableStoreGivesTheDefaults)
{
    // A folder where the file should be cannot be read at all.
    ASSERT_TRUE(QDir(m_data.path()).mkdir(u"preferences.json"_s));
    // The expected result is the same as for a corrupt file: loading reports no error and gives
    // the default look.
    EXPECT_EQ(test::waitForTask(SharedAppearancePrefs().load()), Appearance{});
    EXPECT_EQ(test::waitForTask(SharedFontPrefs().load()), AppFont::gowunBatang);
}

TEST_F(LookPrefs, EveryChoiceIsSavedByNameAndLoadsBack)
{
    // Goes through each pairing of theme and mode, so a value added to either list is covered
    // without changing the test.
    for (const VeltoThemeChoice choice : VeltoThemeChoice::values()) {
        for (const ThemeMode mode : ThemeMode::values()) {
            const Appearance appearance{.choice = choice, .mode = mode};
            EXPECT_TRUE(test::waitForTask(SharedAppearancePrefs().save({.choice = choice, .mode = mode})));
            // The raw string is compared as well as the loaded value; a save and load that agreed
            // on some other text would otherwise pass and leave the names in existing files
            // unread.
            EXPECT_EQ(storedString(SharedAppearancePrefs::themeKey.name()), appearance.choice.name());
            EXPECT_EQ(storedString(SharedAppearancePrefs::modeKey.name()), appearance.mode.name());
            EXPECT_EQ(test::waitForTask(SharedAppearancePrefs().load()), appearance);
        }
    }
    for (const AppFont font : AppFont::values()) {
        test::waitForTask(SharedFontPrefs().save(font));
        EXPECT_EQ(storedString(SharedFontPrefs::fontKey.name()), font.name());
        EXPECT_EQ(test::waitForTask(SharedFontPrefs().load()), font);
    }
}

TEST_F(LookPrefs, FontsAreReadByTheirExactName)
{
    // The first five rows are the exact names. "Gaegu" differs in its capital letter and the last
    // row stores an empty text, and both give gowunBatang.
    const std::pair<QString, AppFont> cases[] = {
        {u"gowunBatang"_s, AppFont::gowunBatang},
        {u"pretendard"_s, AppFont::pretendard},
        {u"sunflower"_s, AppFont::sunflower},
        {u"songMyung"_s, AppFont::songMyung},
        {u"gaegu"_s, AppFont::gaegu},
        {u"Gaegu"_s, AppFont::gowunBatang},
        {QString(), AppFont::gowunBatang},
    };
    for (const auto &[name, font] : cases) {
        // Each row overwrites the one before it under the same key, so no removal is needed
        // between them.
        putString(SharedFontPrefs::fontKey.name(), name);
        EXPECT_EQ(test::waitForTask(SharedFontPrefs().load()), font) << name.toStdString();
    }
}

TEST(ThemeModeNames, NamesAndLabelsInOrder)
{
    // The labels are the Korean texts for the three modes, while the names are what goes into the
    // file.
    const std::tuple<ThemeMode, QString, QString> expected[] = {
        {ThemeMode::system, u"system"_s, u"시스템"_s},
        {ThemeMode::light, u"light"_s, u"라이트"_s},
        {ThemeMode::dark, u"dark"_s, u"다크"_s},
    };
    // Fatal on purpose: the loop below indexes both lists with one counter, so their lengths have
    // to agree first.
    ASSERT_EQ(std::size(expected), ThemeMode::values().size());
    for (std::size_t i = 0; i < ThemeMode::values().size(); ++i) {
        const auto &[mode, name, label] = expected[i];
        EXPECT_EQ(ThemeMode::values()[i], mode);
        EXPECT_EQ(mode.name(), name);
        EXPECT_EQ(mode.label(), label);
    }
}

TEST(AppearanceValue, CopyKeepsWhatIsNotGivenAndEqualityCoversBothFields)
{
    const Appearance dusk{.choice = VeltoThemeChoice::dusk, .mode = ThemeMode::dark};
    // The argument names just the fields to change. From dusk and dark, giving light keeps dusk,
    // giving forest keeps dark, and giving nothing returns an equal value.
    EXPECT_EQ(dusk.copyWith({.mode = ThemeMode::light}), (Appearance{VeltoThemeChoice::dusk, ThemeMode::light}));
    EXPECT_EQ(dusk.copyWith({.choice = VeltoThemeChoice::forest}),
              (Appearance{VeltoThemeChoice::forest, ThemeMode::dark}));
    EXPECT_EQ(dusk.copyWith({}), dusk);
    // Each of these two differs from dusk in exactly one field, so an equality that left out
    // either field would fail here.
    EXPECT_NE(dusk, (Appearance{VeltoThemeChoice::dusk, ThemeMode::light}));
    EXPECT_NE(dusk, (Appearance{VeltoThemeChoice::morning, ThemeMode::dark}));
    // Equal values must hash alike, or a QHash or QSet would not find an entry by an equal key.
    EXPECT_EQ(qHash(dusk), qHash(Appearance{VeltoThemeChoice::dusk, ThemeMode::dark}));
}

} // namespace
} // namespace velto
