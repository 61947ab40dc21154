#include "screens/settings/settings_screen.h"
#include "settings_fixture.h"
#include "support/gui/tour_render.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// The settings tab's guided tour, step by step, in the four looks, into the build's renders folder.
// Its account step needs someone signed in; its last row stands below a narrow window's fold, so
// the tour scrolls it into view first.
using SettingsTourRender = test::TourRenderTest<test::SettingsTest>;

TEST_P(SettingsTourRender, EveryStepOfTheSettingsTour)
{
    useLocalStore(false);
    makeSettingsContainer(kUser);
    show(new SettingsScreen(container()), GetParam().size, themeFor(GetParam()));
    EXPECT_EQ(renderTour(u"settings"_s), tourStepIds(tourStepsOf(u"settings")));
}

INSTANTIATE_TEST_SUITE_P(Looks, SettingsTourRender, test::everyRenderLook());

} // namespace
} // namespace velto
