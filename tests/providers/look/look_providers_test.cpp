/*
 * Builds state containers around the look and font providers and checks their first state, what
 * listeners hear and what gets saved. Most tests replace the prefs providers with recorders,
 * change a value through a notifier, call settle() and then compare what was heard with what was
 * recorded. One test works on a real preference file instead, where a second writer has changed
 * another part of the look in the meantime.
 */
#include "providers/look/look_providers.h"
#include "services/prefs/preference_store.h"
#include "support/state_fixture.h"
#include "support/temp_app_data.h"
#include "support/wait_for_task.h"

#include <QFile>
#include <QList>

#include <memory>

namespace velto {
namespace {

// Keeps what it was asked to save.
template <typename Base, typename Value>
class RecordingPrefs final : public Base
{
public:
    [[nodiscard]] QCoro::Task<Value> load() override { co_return Value{}; }
    [[nodiscard]] QCoro::Task<> save(Value value) override
    {
        // Appended rather than overwritten, so a repeated or needless save shows up in the
        // comparison.
        saved.append(value);
        co_return;
    }
    QList<Value> saved;
};

// Keeps the parts of the look it was asked to save.
class AppearanceRecorder final : public AppearancePrefs
{
public:
    [[nodiscard]] QCoro::Task<Appearance> load() override { co_return Appearance{}; }
    [[nodiscard]] QCoro::Task<bool> save(AppearanceChanges changes) override
    {
        // Keeps the changes as handed over, so a test can tell an unset part from one saved with
        // its old value.
        saved.append(changes);
        co_return true;
    }
    QList<AppearanceChanges> saved;
};

using FontRecorder = RecordingPrefs<FontPrefs, AppFont>;

class LookProviders : public test::StateTest
{
protected:
    // Overrides the two initial providers, which give the first state, and the two prefs
    // providers, which receive the saves. The fixture shares the recorders with the container and
    // can therefore read them while it is still running.
    [[nodiscard]] std::unique_ptr<state::Container> withStored(Appearance appearance, AppFont font)
    {
        return makeContainer({
            state::overrideValue(initialAppearanceProvider, appearance),
            state::overrideValue(initialFontProvider, font),
            state::overrideValue(appearancePrefsProvider, appearancePrefs),
            state::overrideValue(fontPrefsProvider, fontPrefs),
        });
    }

    // Each test gets its own fixture object, so both recorders start empty.
    std::shared_ptr<AppearanceRecorder> appearancePrefs = std::make_shared<AppearanceRecorder>();
    std::shared_ptr<FontRecorder> fontPrefs = std::make_shared<FontRecorder>();
};

TEST_F(LookProviders, WithoutStoredValuesTheDefaultsApply)
{
    const auto container = makeContainer();
    EXPECT_EQ(container->read(appearanceProvider), (Appearance{VeltoThemeChoice::morning, ThemeMode::system}));
    EXPECT_EQ(container->read(appFontProvider), AppFont::gowunBatang);
    // The provider hands out a pointer to the interface; the cast gives null if some other
    // implementation is behind it.
    EXPECT_NE(dynamic_cast<SharedAppearancePrefs *>(container->read(appearancePrefsProvider).get()), nullptr);
    EXPECT_NE(dynamic_cast<SharedFontPrefs *>(container->read(fontPrefsProvider).get()), nullptr);
}

TEST_F(LookProviders, TheStoredChoicesAreTheFirstState)
{
    const Appearance stored{VeltoThemeChoice::forest, ThemeMode::dark};
    const auto container = withStored(stored, AppFont::gaegu);
    EXPECT_EQ(container->read(appearanceProvider), stored);
    EXPECT_EQ(container->read(fontChoiceProvider), AppFont::gaegu);
    EXPECT_EQ(container->read(appFontProvider), AppFont::gaegu);
}

TEST_F(LookProviders, EachSetterReplacesItsPartSavesAndTellsReaders)
{
    const auto container = withStored({VeltoThemeChoice::dusk, ThemeMode::light}, AppFont::gowunBatang);
    // The starting look must not appear in this list: listening reports changes, not the value
    // already there.
    QList<Appearance> heard;
    const state::Subscription keep =
        container->listen(appearanceProvider, [&](const Appearance &appearance) { heard.append(appearance); });
    AppearanceNotifier &notifier = container->notifier(appearanceProvider);

    notifier.setMode(ThemeMode::dark);
    // Settling after each setter lets its change be heard and saved by itself, which gives one
    // entry per setter.
    settle();
    notifier.setChoice(VeltoThemeChoice::forest);
    settle();
    // The second entry still has dark from the first change: dusk/light becomes dusk/dark, then
    // forest/dark.
    const QList<Appearance> expected{{VeltoThemeChoice::dusk, ThemeMode::dark},
                                     {VeltoThemeChoice::forest, ThemeMode::dark}};
    EXPECT_EQ(heard, expected);
    // Each entry names one field and leaves the other unset, so a setter that saved the whole look
    // would not compare equal.
    const QList<AppearanceChanges> parts{{.mode = ThemeMode::dark}, {.choice = VeltoThemeChoice::forest}};
    EXPECT_EQ(appearancePrefs->saved, parts) << "each saves only the part it changed";
}

// Two programs on one data folder: this one started with the default look, and the other has
// chosen dusk meanwhile. Choosing dark here keeps the other's dusk.
TEST(LookOfTwoPrograms, AModeChosenInOneKeepsTheThemeChosenInTheOther)
{
    // Declared first and so destroyed last, after the store and the container that use the folder.
    const test::TempAppData data;
    ASSERT_TRUE(data.isValid());
    const PreferenceStore store;
    // This read comes before the other program's write, so a result remembered from here would
    // lack dusk.
    EXPECT_TRUE(test::waitForTask(store.getString(SharedAppearancePrefs::themeKey.name())).isAbsent())
        << "read at start";
    {
        // The inner block closes the file, which flushes it, before the container below starts its
        // own write.
        QFile file(store.filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({"appearance_theme": {"string": "dusk"}})");
    }
    // Nothing is overridden, so this program holds the default theme, morning. Saving its whole
    // look would put morning over the stored dusk.
    state::Container container;
    (void)container.notifier(appearanceProvider).setMode(ThemeMode::dark);
    // Read after the write, in the queue's order.
    (void)test::waitForTask(store.getString(SharedAppearancePrefs::modeKey.name()));
    EXPECT_EQ(test::waitForTask(SharedAppearancePrefs().load()), (Appearance{VeltoThemeChoice::dusk, ThemeMode::dark}));
}

TEST_F(LookProviders, ChoosingTheCurrentValueAgainDoesNothing)
{
    const auto container = withStored({VeltoThemeChoice::dusk, ThemeMode::light}, AppFont::sunflower);
    // One counter serves both listeners, since neither may be called.
    int changes = 0;
    const state::Subscription keepLook = container->listen(appearanceProvider, [&](const auto &) { ++changes; });
    const state::Subscription keepFont = container->listen(appFontProvider, [&](const auto &) { ++changes; });
    container->notifier(appearanceProvider).setChoice(VeltoThemeChoice::dusk);
    container->notifier(appearanceProvider).setMode(ThemeMode::light);
    container->notifier(fontChoiceProvider).set(AppFont::sunflower);
    settle();
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(appearancePrefs->saved.isEmpty());
    EXPECT_TRUE(fontPrefs->saved.isEmpty());
}

TEST_F(LookProviders, AChosenFontIsInUseAtOnceAndSaved)
{
    const auto container = withStored({}, AppFont::gowunBatang);
    QList<AppFont> heard;
    const state::Subscription keep =
        container->listen(appFontProvider, [&](const AppFont &font) { heard.append(font); });
    container->notifier(fontChoiceProvider).set(AppFont::pretendard);
    settle();
    container->notifier(fontChoiceProvider).set(AppFont::gaegu);
    settle();
    EXPECT_EQ(heard, (QList<AppFont>{AppFont::pretendard, AppFont::gaegu}));
    // Both lists hold pretendard and then gaegu, so the saves follow the order of the choices.
    EXPECT_EQ(fontPrefs->saved, heard);
}

TEST_F(LookProviders, TheDesktopsBrightnessIsLightWithoutAnAnswer)
{
    // The tests run without a desktop portal.
    const auto container = makeContainer();
    EXPECT_EQ(container->read(desktopBrightnessProvider), Brightness::light);
}

} // namespace
} // namespace velto
