/*
 * Checks the capture tab's guided tour from two sides. One test walks the whole tour in each look
 * and compares the steps it rendered with those the tour declares. The other asks the tour
 * registry which widgets stand behind two targets while a picture is held and removed again.
 */
#include "capture_screen_fixture.h"
#include "models/tour_registry.h"
#include "providers/shell/tour_providers.h"
#include "screens/capture/capture_examples.h"
#include "screens/capture/capture_pick_box.h"
#include "support/gui/tour_render.h"
#include "widgets/tour/tour_scope.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// The capture tab's guided tour, step by step, in the four looks, into the build's renders folder.
using CaptureTourRender = test::TourRenderTest<test::CaptureScreenTest>;

TEST_P(CaptureTourRender, EveryStepOfTheCaptureTour)
{
    consent();
    // The look supplies both the window size and the theme, so each run lays the tab out anew.
    open(GetParam().size, themeFor(GetParam()));
    EXPECT_EQ(renderTour(u"capture"_s), tourStepIds(tourStepsOf(u"capture")));
}

INSTANTIATE_TEST_SUITE_P(Looks, CaptureTourRender, test::everyRenderLook());

using CaptureTourTargets = test::CaptureScreenTest;

TEST_F(CaptureTourTargets, ThePickBoxAndTheExamplesAreTargetsOnlyWhileNothingIsHeld)
{
    consent();
    open(kNarrowWindow);
    const std::shared_ptr<TourRegistry> registry = container().read(tourRegistryProvider);
    // The scope is set on the window after the tab is shown, so targets already on screen must
    // still be found through it.
    setTourScope(m_window.get(), registry);
    EXPECT_NE(qobject_cast<CapturePickBox *>(registry->contextOf(u"capture.pick"_s)), nullptr);
    EXPECT_NE(qobject_cast<CaptureExamples *>(registry->contextOf(u"capture.examples"_s)), nullptr);

    hold(1);
    // With a picture held the home view is gone, and its targets must resolve to null and not to
    // widgets no longer shown.
    EXPECT_EQ(registry->contextOf(u"capture.pick"_s), nullptr);
    EXPECT_EQ(registry->contextOf(u"capture.examples"_s), nullptr);

    tap(u"capture-remove-0"_s);
    EXPECT_NE(qobject_cast<CapturePickBox *>(registry->contextOf(u"capture.pick"_s)), nullptr);
    EXPECT_NE(qobject_cast<CaptureExamples *>(registry->contextOf(u"capture.examples"_s)), nullptr);
}

} // namespace
} // namespace velto
