#include "providers/look/look_providers.h"
#include "support/state_fixture.h"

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
        saved.append(value);
        co_return;
    }
    QList<Value> saved;
};

using AppearanceRecorder = RecordingPrefs<AppearancePrefs, Appearance>;
using FontRecorder = RecordingPrefs<FontPrefs, AppFont>;

class LookProviders : public test::StateTest
{
protected:
    [[nodiscard]] std::unique_ptr<state::Container> withStored(Appearance appearance, AppFont font)
    {
        return makeContainer({
            state::overrideValue(initialAppearanceProvider, appearance),
            state::overrideValue(initialFontProvider, font),
            state::overrideValue(appearancePrefsProvider, appearancePrefs),
            state::overrideValue(fontPrefsProvider, fontPrefs),
        });
    }

    std::shared_ptr<AppearanceRecorder> appearancePrefs = std::make_shared<AppearanceRecorder>();
    std::shared_ptr<FontRecorder> fontPrefs = std::make_shared<FontRecorder>();
};

TEST_F(LookProviders, WithoutStoredValuesTheDefaultsApply)
{
    const auto container = makeContainer();
    EXPECT_EQ(container->read(appearanceProvider), (Appearance{VeltoThemeChoice::morning, ThemeMode::system}));
    EXPECT_EQ(container->read(appFontProvider), AppFont::gowunBatang);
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
    QList<Appearance> heard;
    const state::Subscription keep =
        container->listen(appearanceProvider, [&](const Appearance &appearance) { heard.append(appearance); });
    AppearanceNotifier &notifier = container->notifier(appearanceProvider);

    notifier.setMode(ThemeMode::dark);
    settle();
    notifier.setChoice(VeltoThemeChoice::forest);
    settle();
    const QList<Appearance> expected{{VeltoThemeChoice::dusk, ThemeMode::dark},
                                     {VeltoThemeChoice::forest, ThemeMode::dark}};
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(appearancePrefs->saved, expected);
}

TEST_F(LookProviders, ChoosingTheCurrentValueAgainDoesNothing)
{
    const auto container = withStored({VeltoThemeChoice::dusk, ThemeMode::light}, AppFont::sunflower);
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
