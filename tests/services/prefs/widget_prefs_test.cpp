/*
 * Covers how the widget's settings are stored, read back and compared. The fixture's load and save
 * go through SharedWidgetPrefs, while m_store plants or inspects single keys in the same temporary
 * folder, so a test can build records that save would not write. The later tests need no store and
 * check the value types alone: copying with changes, mode names, and equality of frames.
 */
#include "services/prefs/preference_store.h"
#include "services/prefs/widget_prefs.h"
#include "support/temp_app_data.h"
#include "support/test_values.h"
#include "support/wait_for_task.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using Keys = SharedWidgetPrefs;

class WidgetPrefsTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_data.isValid()); }

    // Each call uses a new SharedWidgetPrefs, so a result cannot come from something an earlier
    // object remembered.
    [[nodiscard]] static WidgetSettings load() { return test::waitForTask(SharedWidgetPrefs().load()); }
    static void save(const WidgetSettings &settings) { test::waitForTask(SharedWidgetPrefs().save(settings)); }

    // The full set of defaults, shared by the empty store and by records that are rejected as a
    // whole. The context names the failing case in the output.
    static void expectDefault(const WidgetSettings &settings, const char *context)
    {
        EXPECT_EQ(settings.mode, WidgetMode::off) << context;
        EXPECT_FALSE(settings.frame.has_value()) << context;
        EXPECT_DOUBLE_EQ(settings.opacity, 0.94) << context;
        EXPECT_FALSE(settings.pinned) << context;
    }

    // Must stay above m_store: members are built in the order they are declared, and the store has
    // to open after the temporary folder is in place.
    test::TempAppData m_data;
    const PreferenceStore m_store; // opened in the temporary folder
};

TEST_F(WidgetPrefsTest, NothingStoredGivesTheDefaults)
{
    expectDefault(load(), "empty store");
}

TEST_F(WidgetPrefsTest, TheModeFallsBackToTheOlderSwitchOnlyWhenMissing)
{
    struct Case {
        const char *name;
        std::optional<QString> mode;
        std::optional<bool> enabled;
        WidgetMode expected;
    };
    // A stored mode decides even when its name is unknown: "Replace" with the switch on gives off,
    // not replace. Only a missing mode lets the switch count, and then true means replace and
    // false means off.
    const Case cases[] = {
        {"neither", {}, {}, WidgetMode::off},
        {"only the older switch on", {}, true, WidgetMode::replace},
        {"only the older switch off", {}, false, WidgetMode::off},
        {"alongside", u"alongside"_s, {}, WidgetMode::alongside},
        {"replace", u"replace"_s, false, WidgetMode::replace},
        {"the mode wins over the switch", u"off"_s, true, WidgetMode::off},
        {"a name in capitals", u"Replace"_s, true, WidgetMode::off},
        {"no name at all", u""_s, true, WidgetMode::off},
    };
    for (const Case &c : cases) {
        // The cases share one store, so both keys are cleared first; otherwise a mode left by the
        // previous case would hide the switch.
        ASSERT_TRUE(test::waitForTask(m_store.remove(Keys::modeKey.name())));
        ASSERT_TRUE(test::waitForTask(m_store.remove(Keys::enabledKey.name())));
        if (c.mode) {
            ASSERT_TRUE(test::waitForTask(m_store.setString(Keys::modeKey.name(), *c.mode)));
        }
        if (c.enabled) {
            ASSERT_TRUE(test::waitForTask(m_store.setBool(Keys::enabledKey.name(), *c.enabled)));
        }
        EXPECT_EQ(load().mode, c.expected) << c.name;
    }
}

TEST_F(WidgetPrefsTest, AFrameNeedsAllFourEdges)
{
    // The height key is left out, so the loop stores 10, 20 and 30 for x, y and w and the record
    // stays one edge short.
    const QString keys[] = {Keys::xKey.name(), Keys::yKey.name(), Keys::wKey.name()};
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(test::waitForTask(m_store.setDouble(keys[i], 10.0 * (i + 1))));
    EXPECT_FALSE(load().frame.has_value()) << "three of four";

    ASSERT_TRUE(test::waitForTask(m_store.setDouble(Keys::hKey.name(), 40.5)));
    const std::optional<WidgetFrame> frame = load().frame;
    // Stops the test before an empty optional is dereferenced below.
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(*frame, (WidgetFrame{.x = 10, .y = 20, .w = 30, .h = 40.5}));
}

TEST_F(WidgetPrefsTest, OpacityIsClampedAndPinnedIsRead)
{
    // Values outside 0 to 1 move to the nearer bound, so 1.7 reads as 1.0 and -0.2 as 0.0, while
    // 0.5 and the bound 1.0 come back unchanged.
    const std::pair<double, double> cases[] = {{1.7, 1.0}, {-0.2, 0.0}, {0.5, 0.5}, {1.0, 1.0}};
    for (const auto &[stored, expected] : cases) {
        ASSERT_TRUE(test::waitForTask(m_store.setDouble(Keys::opacityKey.name(), stored)));
        EXPECT_DOUBLE_EQ(load().opacity, expected) << stored;
    }
    // NaN is neither below 0 nor above 1, so comparing it with the bounds cannot bring it into
    // range; the default has to take its place.
    ASSERT_TRUE(test::waitForTask(m_store.setDouble(Keys::opacityKey.name(), std::nan(""))));
    EXPECT_DOUBLE_EQ(load().opacity, 0.94) << "a stored NaN counts as missing";

    ASSERT_TRUE(test::waitForTask(m_store.setBool(Keys::pinnedKey.name(), true)));
    EXPECT_TRUE(load().pinned);
}

TEST_F(WidgetPrefsTest, AValueOfTheWrongKindGivesTheDefaultsAltogether)
{
    using Write = std::function<QCoro::Task<bool>(const PreferenceStore &)>;
    struct Case {
        const char *name;
        Write write;
    };
    // Each entry breaks one key of an otherwise good record. The type must match exactly: an
    // integer 1 is rejected for opacity even though its value lies in range.
    const Case cases[] = {
        {"mode as a bool", [](const PreferenceStore &s) { return s.setBool(Keys::modeKey.name(), true); }},
        // The switch is read only without a mode.
        {"switch as text",
         [](const PreferenceStore &s) -> QCoro::Task<bool> {
             // The good record saved before each case has stored a mode, which would keep the
             // switch from being read.
             co_await s.remove(Keys::modeKey.name());
             co_return co_await s.setString(Keys::enabledKey.name(), u"true"_s);
         }},
        {"opacity as text", [](const PreferenceStore &s) { return s.setString(Keys::opacityKey.name(), u"0.5"_s); }},
        {"opacity as an integer", [](const PreferenceStore &s) { return s.setInt(Keys::opacityKey.name(), 1); }},
        {"pinned as a number", [](const PreferenceStore &s) { return s.setDouble(Keys::pinnedKey.name(), 1); }},
        {"an edge as text", [](const PreferenceStore &s) { return s.setString(Keys::wKey.name(), u"300"_s); }},
    };
    for (const Case &c : cases) {
        // A good record around the broken value.
        save(WidgetSettings{.mode = WidgetMode::alongside,
                            .frame = WidgetFrame{.x = 1, .y = 2, .w = 3, .h = 4},
                            .opacity = 0.5,
                            .pinned = true});
        ASSERT_TRUE(test::waitForTask(c.write(m_store))) << c.name;
        // One bad value discards the good ones too: with only the pinned key broken, the stored
        // opacity of 0.5 still reads as 0.94 and the frame is gone.
        expectDefault(load(), c.name);
    }
}

TEST_F(WidgetPrefsTest, SavingWritesBothFormsOfTheMode)
{
    // The older switch knows only on and off, so it is written as true for replace alone.
    // Alongside is stored there as false, and only the mode key tells it from off.
    const std::pair<WidgetMode, bool> cases[] = {
        {WidgetMode::replace, true}, {WidgetMode::alongside, false}, {WidgetMode::off, false}};
    for (const auto &[mode, enabled] : cases) {
        save(WidgetSettings{.mode = mode, .opacity = 0.7, .pinned = true});
        EXPECT_EQ(test::waitForTask(m_store.getString(Keys::modeKey.name())).valueOr({}), mode.name());
        // The fallback is the opposite of what is expected, so a missing key fails for true and
        // false alike.
        EXPECT_EQ(test::waitForTask(m_store.getBool(Keys::enabledKey.name())).valueOr(!enabled), enabled)
            << mode.name().toStdString();
        EXPECT_DOUBLE_EQ(test::waitForTask(m_store.getDouble(Keys::opacityKey.name())).valueOr(0), 0.7);
        EXPECT_TRUE(test::waitForTask(m_store.getBool(Keys::pinnedKey.name())).valueOr(false));
        // For alongside the two keys seem to disagree, and the mode key has to win on reading.
        EXPECT_EQ(load().mode, mode);
    }
}

TEST_F(WidgetPrefsTest, SavingWithoutAFrameLeavesTheStoredFrameAlone)
{
    const WidgetFrame frame{.x = 100, .y = 80.5, .w = 360, .h = 420};
    save(WidgetSettings{.frame = frame});
    // No frame here means "not given", not "remove it": the four edge keys keep their values while
    // the mode changes.
    save(WidgetSettings{.mode = WidgetMode::alongside});
    const WidgetSettings loaded = load();
    ASSERT_TRUE(loaded.frame.has_value());
    EXPECT_EQ(*loaded.frame, frame);
    EXPECT_EQ(loaded.mode, WidgetMode::alongside);
}

TEST(WidgetSettingsValue, CopyWithKeepsWhatIsNotGiven)
{
    const WidgetSettings base{.mode = WidgetMode::replace, .frame = WidgetFrame{1, 2, 3, 4}, .opacity = 0.5};
    const WidgetSettings pinned = base.copyWith({.pinned = true});
    EXPECT_EQ(pinned.mode, WidgetMode::replace);
    EXPECT_EQ(pinned.frame, base.frame);
    EXPECT_DOUBLE_EQ(pinned.opacity, 0.5);
    EXPECT_TRUE(pinned.pinned);

    // The argument is a type of its own, not WidgetSettings: designated initializers must follow
    // the order of declaration, and here frame comes before mode.
    const WidgetSettings moved = base.copyWith({.frame = WidgetFrame{5, 6, 7, 8}, .mode = WidgetMode::off});
    EXPECT_EQ(moved.frame, (WidgetFrame{5, 6, 7, 8}));
    EXPECT_EQ(moved.mode, WidgetMode::off);
    // An empty frame in the argument stands for "keep", so copyWith offers no way to remove one.
    EXPECT_EQ(base.copyWith({.opacity = 0.2}).frame, base.frame) << "a frame is never cleared by a copy";
}

TEST(WidgetModeNames, StoredByNameAnythingElseIsOff)
{
    // Pins the order of the values as well as their number.
    EXPECT_EQ(WidgetMode::values(),
              (std::array<WidgetMode::Value, 3>{WidgetMode::off, WidgetMode::replace, WidgetMode::alongside}));
    for (const WidgetMode mode : WidgetMode::values())
        EXPECT_EQ(WidgetMode::fromName(mode.name()), mode);
    EXPECT_EQ(WidgetMode(WidgetMode::alongside).name(), u"alongside"_s);
    // Names match by exact case, and an unknown or null name gives off instead of an error.
    EXPECT_EQ(WidgetMode::fromName(u"ALONGSIDE"_s), WidgetMode::off);
    EXPECT_EQ(WidgetMode::fromName(QString()), WidgetMode::off);
}

TEST(WidgetFrameValue, EqualByAllFourNumbers)
{
    const WidgetFrame frame{1, 2, 3, 4};
    EXPECT_EQ(frame, (WidgetFrame{1, 2, 3, 4}));
    // Equal frames must hash alike, or a hash container could miss an entry it holds.
    EXPECT_EQ(qHash(frame), qHash(WidgetFrame{1, 2, 3, 4}));
    // Each frame differs in a single number, so an edge left out of the comparison makes one of
    // the four fail.
    for (const WidgetFrame other :
         {WidgetFrame{9, 2, 3, 4}, WidgetFrame{1, 9, 3, 4}, WidgetFrame{1, 2, 9, 4}, WidgetFrame{1, 2, 3, 9}})
        EXPECT_NE(frame, other);
}

} // namespace
} // namespace velto
