/*
 * Checks that one object puts a root view into each window it is given, all over a single
 * container, and takes them away again when it is deleted. Each view has its own gate and shell,
 * while a setting changed in the container reaches both.
 */
#include "app_startup.h"
#include "providers/look/look_providers.h"
#include "screens/shell/auth_gate.h"
#include "screens/shell/home_shell.h"
#include "state/container.h"
#include "support/settle.h"
#include "support/temp_app_data.h"
#include "theme/theme_scope.h"
#include "velto_app.h"
#include "velto_views.h"

#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

class VeltoViewsTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_data.isValid()); }
    // The first test leaves the forest look set, so the default is put back for whatever runs
    // next.
    void TearDown() override { setAppTheme(AppTheme::light(VeltoThemeChoice::morning, AppFont::gowunBatang)); }

    test::TempAppData m_data;
};

TEST_F(VeltoViewsTest, EachWindowGetsItsOwnRootViewOverOneGraph)
{
    QWidget first;
    QWidget second;
    auto *views = new VeltoViews(std::make_unique<state::Container>(startupOverrides({})), {&first, &second}, &first);
    test::settleEvents();
    VeltoApp *one = views->app(0);
    VeltoApp *two = views->app(1);
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(one->objectName(), u"view-0"_s);
    EXPECT_EQ(two->objectName(), u"view-1"_s);
    EXPECT_EQ(one->parentWidget(), &first);
    EXPECT_EQ(first.windowTitle(), u"벨토"_s);
    EXPECT_NE(one->gate()->homeShell(), two->gate()->homeShell()) << "a gate and a shell per window";
    EXPECT_FALSE(views->sideViewId().has_value());

    views->container().notifier(appearanceProvider).setChoice(VeltoThemeChoice::forest);
    test::settleEvents();
    const auto accent = themeOf(two->gate()->homeShell())->velto.accent;
    EXPECT_EQ(themeOf(one->gate()->homeShell())->velto.accent, accent);
    // Comparing the two views alone would also pass if neither had changed, so the accent is held
    // against a freshly built forest theme as well.
    EXPECT_EQ(accent, AppTheme::light(VeltoThemeChoice::forest, AppFont::gowunBatang).velto.accent)
        << "the settings are shared between windows";
}

TEST_F(VeltoViewsTest, TheRootViewsGoBeforeTheGraph)
{
    QWidget window;
    auto *views = new VeltoViews(std::make_unique<state::Container>(startupOverrides({})), {&window}, &window);
    test::settleEvents();
    // The window is still alive when the views are deleted, so a null pointer afterwards shows
    // that the deletion itself removed the root view.
    const QPointer<VeltoApp> app = views->app(0);
    delete views;
    EXPECT_TRUE(app.isNull());
}

} // namespace
} // namespace velto
