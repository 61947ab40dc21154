/*
 * Taps keyed widgets on the display settings page, then compares the providers' values with what
 * the page shows and what it asked to be saved. Most tests run over in-memory fakes of the
 * appearance and font preferences, put into the container before the page is built. The fakes
 * belong to the fixture, so their records outlast a page that is opened again within one test. The
 * full-disk test leaves the fakes out and lets a real write fail.
 */
#include "providers/look/look_providers.h"
#include "screens/calendar/day_list/event_tile.h"
#include "screens/settings/display_settings_body.h"
#include "screens/settings/font_row.h"
#include "screens/settings/theme_choice_tile.h"
#include "settings_fixture.h"
#include "support/full_disk.h"
#include "support/gui/render_look.h"
#include "widgets/buttons/segment.h"
#include "widgets/text_view.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

class DisplaySettings : public test::SettingsTest
{
protected:
    // The overrides go in while the container is made, before the page exists, so its first read
    // already meets the fakes. A second call in one test makes a new container and page, so a
    // pointer from an earlier call must be replaced by the new one.
    DisplaySettingsBody *openDisplay(QSize size = kWideWindow)
    {
        useLocalStore(false);
        makeSettingsContainer(std::nullopt, {state::overrideValue(appearancePrefsProvider, m_appearance),
                                             state::overrideValue(fontPrefsProvider, m_fonts)});
        return show(new DisplaySettingsBody(container()), size);
    }

    [[nodiscard]] bool tileSelected(const QString &name) const
    {
        return find<ThemeChoiceTile>(u"theme-"_s + name)->isChecked();
    }

    // Loads a default Appearance, which the tests see as the morning theme, and answers true to
    // each save.
    struct Appearances final : AppearancePrefs {
        [[nodiscard]] QCoro::Task<Appearance> load() override { co_return Appearance{}; }
        [[nodiscard]] QCoro::Task<bool> save(AppearanceChanges changes) override
        {
            saved.append(changes);
            co_return true;
        }
        // One entry per save call, in order, so the size counts the writes.
        QList<AppearanceChanges> saved;
    };
    struct Fonts final : FontPrefs {
        // The starting font of each test that uses openDisplay; the font tests rely on this value.
        [[nodiscard]] QCoro::Task<AppFont> load() override { co_return AppFont::gowunBatang; }
        [[nodiscard]] QCoro::Task<> save(AppFont font) override
        {
            saved.append(font);
            co_return;
        }
        QList<AppFont> saved;
    };

    std::shared_ptr<Appearances> m_appearance = std::make_shared<Appearances>();
    std::shared_ptr<Fonts> m_fonts = std::make_shared<Fonts>();
};

TEST_F(DisplaySettings, ATileOrSegmentChangesTheLookAtOnceAndTheChosenOneStoresNothing)
{
    openDisplay();
    EXPECT_TRUE(tileSelected(u"morning"_s));
    EXPECT_EQ(find(u"theme-dusk"_s)->accessibleName(), u"해질녘 테마"_s);
    // Morning and the system mode are already in effect, so these two taps must reach no save.
    tap(u"theme-morning"_s);
    tap(u"mode-system"_s);
    EXPECT_TRUE(m_appearance->saved.isEmpty());

    tap(u"theme-forest"_s);
    EXPECT_EQ(container().read(appearanceProvider).choice, VeltoThemeChoice::forest);
    EXPECT_TRUE(tileSelected(u"forest"_s));
    EXPECT_FALSE(tileSelected(u"morning"_s));
    tap(u"mode-dark"_s);
    EXPECT_EQ(container().read(appearanceProvider), (Appearance{VeltoThemeChoice::forest, ThemeMode::dark}));
    EXPECT_TRUE(find<Segment>(u"mode-dark"_s)->isChecked());
    // One save for the forest tile and one for the dark segment; the two earlier taps added
    // nothing.
    EXPECT_EQ(m_appearance->saved.size(), 2);
}

// Over the program's own store, on a full disk.
TEST_F(DisplaySettings, ALookTheStoreCannotKeepIsInEffectAndToldAsNotKept)
{
    useLocalStore(false);
    makeSettingsContainer(std::nullopt);
    show(new DisplaySettingsBody(container()), kWideWindow);
    {
        const test::FullDisk full;
        tap(u"theme-dusk"_s);
        // The wait stands inside the block so that the failed write is reported while the disk
        // still counts as full.
        ASSERT_TRUE(settleUntil([&] { return !messageText().isEmpty(); }));
    }
    EXPECT_EQ(messageText(), u"설정을 저장하지 못했어요. 다시 켜면 이전 설정으로 돌아가요"_s);
    EXPECT_EQ(container().read(appearanceProvider).choice, VeltoThemeChoice::dusk) << "in effect for the run";
    EXPECT_TRUE(tileSelected(u"dusk"_s));

    // In the settings as the program shows them.
    test::saveRenders(u"settings-display-not-kept"_s, [&](const test::RenderLook &look) {
        // Each look needs its own container: with a kept one, forest would already be chosen in
        // the second round, and a tap on the chosen tile stores nothing, so no message would come.
        makeSettingsContainer(std::nullopt);
        show(new SettingsScreen(container()), look.size, themeFor(look));
        tap(u"settings-display"_s);
        {
            const test::FullDisk full;
            tap(u"theme-forest"_s);
            // EXPECT, not ASSERT, because the lambda returns an image and a fatal assertion can
            // only leave a void function.
            EXPECT_TRUE(settleUntil([&] { return !messageText().isEmpty(); }));
        }
        return m_window->grab().toImage();
    });
}

TEST_F(DisplaySettings, TheFontRowNamesTheFontInUse)
{
    openDisplay();
    EXPECT_EQ(find<TextView>(u"display-font-name"_s)->text(), u"고운바탕"_s);
    // Set through the notifier and not by a tap, so the row has to follow the provider itself.
    container().notifier(fontChoiceProvider).set(AppFont::songMyung);
    settle();
    EXPECT_EQ(find<TextView>(u"display-font-name"_s)->text(), u"송명"_s);
}

TEST_F(DisplaySettings, TheFontPageOpensInPlaceFromEightHundredPixelsAndAsAPageBelow)
{
    // 800 is the smallest width that shows the fonts in place; 799 further down is the largest
    // that does not.
    DisplaySettingsBody *display = openDisplay({800, 720});
    tap(u"display-font-row"_s);
    EXPECT_TRUE(display->showsFontInPlace());
    EXPECT_FALSE(has(u"display-font-row"_s));
    tap(u"font-sunflower"_s);
    tap(u"font-back"_s);
    EXPECT_FALSE(display->showsFontInPlace());
    EXPECT_EQ(find<TextView>(u"display-font-name"_s)->text(), u"썬플라워"_s);

    tap(u"display-font-row"_s);
    // Narrowing hides the font page without closing it: at 799 it is out of sight, and at 900 it
    // returns with no further tap.
    resizeWindow({799, 720});
    EXPECT_FALSE(display->showsFontInPlace()) << "narrowed, the display settings come back";
    resizeWindow({900, 720});
    EXPECT_TRUE(display->showsFontInPlace()) << "widened again until its back is used";

    display = openDisplay({799, 720});
    tap(u"display-font-row"_s);
    EXPECT_FALSE(display->showsFontInPlace());
    EXPECT_TRUE(has(u"font-settings-screen"_s));
}

TEST_F(DisplaySettings, AFontRowPicksItsFontOnceAndTheSampleTakesNoInput)
{
    openDisplay();
    tap(u"display-font-row"_s);
    EXPECT_TRUE(find<FontRow>(u"font-gowunBatang"_s)->isChecked());
    EXPECT_TRUE(has(u"font-tag-default"_s));
    tap(u"font-gowunBatang"_s);
    EXPECT_TRUE(m_fonts->saved.isEmpty());
    tap(u"font-gaegu"_s);
    EXPECT_EQ(container().read(fontChoiceProvider), AppFont::gaegu);
    // Comparing the whole list proves a single save: the tap on the font already in use left no
    // entry before gaegu.
    EXPECT_EQ(m_fonts->saved, QList<AppFont>{AppFont::gaegu});
    EXPECT_TRUE(find<FontRow>(u"font-gaegu"_s)->isChecked());
    EXPECT_FALSE(find<FontRow>(u"font-gowunBatang"_s)->isChecked());

    auto *tile = find<EventTile>(u"font-preview-tile"_s);
    ASSERT_NE(tile, nullptr);
    // The attribute lets mouse events pass the tile by, and NoFocus keeps it out of the Tab order,
    // so the sample can be neither clicked nor reached by keyboard.
    EXPECT_TRUE(tile->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(tile->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(tile->shownEvent().done);
}

} // namespace
} // namespace velto
