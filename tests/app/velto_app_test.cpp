/*
 * Runs the root view over a state container built from chosen stored settings and checks what
 * reaches the widgets. Each test begins with open(), which builds the container and then the view
 * on it; many then change a provider, let the events settle and read the theme back from a text
 * view inside the shell. Expected colours come from the app's own theme functions, so the tests
 * check which look is picked and not the colour values themselves.
 */
#include "app_startup.h"
#include "providers/account/account_providers.h"
#include "providers/look/look_providers.h"
#include "providers/widget/widget_providers.h"
#include "screens/shell/auth_gate.h"
#include "screens/shell/bottom_bar.h"
#include "screens/shell/home_shell.h"
#include "state/container.h"
#include "support/settle.h"
#include "support/temp_app_data.h"
#include "theme/theme_scope.h"
#include "velto_app.h"
#include "widgets/feedback/message_bar.h"
#include "widgets/feedback/message_bubble.h"
#include "widgets/frame/navigator.h"
#include "widgets/motion/reduced_motion.h"
#include "widgets/text_view.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// A root view in a window, over a graph started with the given stored settings.
class VeltoAppTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_data.isValid()); }
    void TearDown() override
    {
        // The fixture's members are destroyed only after this, so the view and its container are
        // still alive while the look and the motion flag go back to their defaults for the next
        // test.
        setAppTheme(AppTheme::light(VeltoThemeChoice::morning, AppFont::gowunBatang));
        setReducedMotion(false);
    }

    VeltoApp &open(const StartupSettings &stored = {})
    {
        // The container comes first because the view is built on a reference to it. Call open()
        // once per test: a second call would destroy the first container while the old view still
        // exists.
        m_container = std::make_unique<state::Container>(startupOverrides(stored));
        m_app = std::make_unique<VeltoApp>(*m_container);
        m_app->resize(1280, 720);
        m_app->show();
        // Tests read sizes and themes straight after open(), so the events from showing the window
        // have to be handled before it returns.
        test::settleEvents();
        return *m_app;
    }

    // The theme a widget deep inside the shell draws with.
    [[nodiscard]] std::shared_ptr<const AppTheme> shellTheme() const
    {
        // Starts from a text view below the tab's screen and not from the root view, so a look
        // that stopped on its way down would be noticed.
        const HomeShell *shell = m_app->gate()->homeShell();
        return themeOf(shell->tabScreen()->findChild<TextView *>());
    }

    [[nodiscard]] static AppTheme expected(VeltoThemeChoice choice, Brightness brightness, AppFont font)
    {
        // With the mode left at system the brightness passed in decides, so one helper serves both
        // the light and the dark expectations.
        return VeltoApp::themeFor({.choice = choice, .mode = ThemeMode::system}, font, brightness);
    }

    // The order of these three members matters: they are destroyed in reverse, so the view goes
    // first, then the container it refers to, then the data directory.
    test::TempAppData m_data;
    std::unique_ptr<state::Container> m_container;
    std::unique_ptr<VeltoApp> m_app;
};

TEST_F(VeltoAppTest, AFirstStartIsMorningFollowingTheDesktopInGowunBatang)
{
    open();
    const auto theme = shellTheme();
    EXPECT_EQ(theme->brightness, Brightness::light) << "the tests' desktop answers nothing";
    EXPECT_EQ(theme->velto.accent,
              expected(VeltoThemeChoice::morning, Brightness::light, AppFont::gowunBatang).velto.accent);
    EXPECT_EQ(theme->fontFamily, u"GowunBatang"_s);
    EXPECT_DOUBLE_EQ(theme->textScale, 1.0);
    EXPECT_EQ(m_app->locale().language(), QLocale::Korean);
}

TEST_F(VeltoAppTest, TheStoredLookIsThereFromTheFirstFrame)
{
    open({.appearance = {VeltoThemeChoice::forest, ThemeMode::dark}, .font = AppFont::sunflower});
    const auto theme = shellTheme();
    EXPECT_EQ(theme->brightness, Brightness::dark);
    EXPECT_EQ(theme->velto.accent,
              expected(VeltoThemeChoice::forest, Brightness::dark, AppFont::sunflower).velto.accent);
    EXPECT_EQ(theme->fontFamily, u"Sunflower"_s);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), theme->scaffoldBackground)
        << "dialogs outside the view take the look too";
}

TEST_F(VeltoAppTest, ChangesOfPaletteModeAndFontTakeEffectAtOnce)
{
    open();
    // A QPointer turns null when its widget is destroyed, so the check at the end tells a restyled
    // screen from one that was thrown away and built anew.
    const QPointer<QWidget> screen = m_app->gate()->homeShell()->tabScreen();
    m_container->notifier(appearanceProvider).setChoice(VeltoThemeChoice::dusk);
    test::settleEvents();
    EXPECT_EQ(shellTheme()->velto.accent,
              expected(VeltoThemeChoice::dusk, Brightness::light, AppFont::gowunBatang).velto.accent);

    m_container->notifier(appearanceProvider).setMode(ThemeMode::dark);
    test::settleEvents();
    EXPECT_EQ(shellTheme()->brightness, Brightness::dark);
    EXPECT_EQ(shellTheme()->velto.accent,
              expected(VeltoThemeChoice::dusk, Brightness::dark, AppFont::gowunBatang).velto.accent);

    m_container->notifier(fontChoiceProvider).set(AppFont::gaegu);
    test::settleEvents();
    EXPECT_EQ(shellTheme()->fontFamily, u"Gaegu"_s);
    EXPECT_FALSE(screen.isNull()) << "the open page stays and takes on the new look";
}

TEST_F(VeltoAppTest, TheFontsSizeFactorScalesAllText)
{
    const std::pair<AppFont, double> cases[] = {{AppFont::gowunBatang, 1.0},
                                                {AppFont::pretendard, 0.95},
                                                {AppFont::sunflower, 1.0},
                                                {AppFont::songMyung, 1.0},
                                                {AppFont::gaegu, 1.28}};
    open();
    for (const auto &[font, scale] : cases) {
        m_container->notifier(fontChoiceProvider).set(font);
        test::settleEvents();
        EXPECT_DOUBLE_EQ(shellTheme()->textScale, scale) << font.name().toStdString();
        const auto *text = m_app->gate()->homeShell()->tabScreen()->findChild<TextView *>();
        // The theme keeps the unscaled size and the factor apart, and the text view has to
        // multiply them. If titleLarge were 22, gaegu would give 22 * 1.28 = 28.16, so 28 pixels.
        // This takes the first text view found to be one drawn in titleLarge.
        const double size = *shellTheme()->textTheme.titleLarge.size;
        EXPECT_EQ(text->textFont().pixelSize(), qRound(size * scale)) << font.name().toStdString();
    }
}

TEST_F(VeltoAppTest, TheSystemModeFollowsTheDesktop)
{
    open();
    m_container->notifier(desktopBrightnessProvider).setState(Brightness::dark);
    test::settleEvents();
    EXPECT_EQ(shellTheme()->brightness, Brightness::dark);

    // The desktop still says dark here, so a light result can only come from the chosen mode.
    m_container->notifier(appearanceProvider).setMode(ThemeMode::light);
    test::settleEvents();
    EXPECT_EQ(shellTheme()->brightness, Brightness::light) << "a chosen mode wins over the desktop";

    // Going back to system alone would bring the dark look back, as the desktop was last set to
    // dark; both change before the events settle.
    m_container->notifier(appearanceProvider).setMode(ThemeMode::system);
    m_container->notifier(desktopBrightnessProvider).setState(Brightness::light);
    test::settleEvents();
    EXPECT_EQ(shellTheme()->brightness, Brightness::light);
}

TEST_F(VeltoAppTest, TheWishForLessMotionReachesEveryAnimation)
{
    open();
    EXPECT_FALSE(reducedMotion()) << "the tests' desktop answers nothing";
    // The provider is set in the container but the check reads the free function, so this covers
    // the step that carries the value from one to the other.
    m_container->notifier(reducedMotionProvider).setState(true);
    test::settleEvents();
    EXPECT_TRUE(reducedMotion());
}

TEST_F(VeltoAppTest, WithoutABackendTheGateShowsTheHomeShellAtOnce)
{
    open();
    EXPECT_FALSE(m_container->read(supabaseConfiguredProvider));
    const HomeShell *shell = m_app->gate()->homeShell();
    ASSERT_NE(shell, nullptr);
    EXPECT_TRUE(shell->isVisible());
    EXPECT_EQ(shell->size(), m_app->size());
    EXPECT_EQ(shell->selectedTab(), NavTab::calendar);
}

TEST_F(VeltoAppTest, ScreensOpenOverTheWholeWindowAndShowMessagesAboveTheBottomBar)
{
    open();
    HomeShell *shell = m_app->gate()->homeShell();
    const QWidget *screen = shell->tabScreen();
    EXPECT_EQ(Navigator::of(screen), shell->tabStack());
    // Two navigators lie above a tab's screen: the nearest is the tab's own stack, and the root
    // one fills the window with the gate as its first page.
    Navigator *window = Navigator::rootOf(screen);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->firstPage(), m_app->gate());
    EXPECT_EQ(window->size(), m_app->size());

    MessageBar *messages = MessageBar::of(screen);
    ASSERT_NE(messages, nullptr);
    // The window is made narrow before the bottom bar is fetched, since the check needs the layout
    // that has one.
    m_app->resize(400, 800);
    test::settleEvents();
    messages->show(u"곧 연결될 예정이에요"_s);
    const QWidget *bottomBar = shell->bottomBar();
    ASSERT_NE(bottomBar, nullptr);
    // The bar's top is mapped into the root view's coordinates. As y grows downwards, the bubble's
    // last row must have the smaller value.
    EXPECT_LT(messages->bubble()->geometry().bottom(), bottomBar->mapTo(m_app.get(), QPoint(0, 0)).y());
}

TEST_F(VeltoAppTest, AStoredReplaceModeStillStartsWithTheGate)
{
    open({.widget = WidgetSettings{.mode = WidgetMode::replace}});
    // The stored replace mode is not taken over: the container starts with the mode off, and the
    // usual gate and shell come up.
    EXPECT_EQ(m_container->read(widgetModeProvider).mode, WidgetMode::off);
    EXPECT_NE(m_app->gate()->homeShell(), nullptr);
}

} // namespace
} // namespace velto
