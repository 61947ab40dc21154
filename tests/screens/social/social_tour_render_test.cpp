#include "social_tab_fixture.h"
#include "support/gui/tour_render.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// The social tab's guided tour, step by step, in the four looks, into the build's renders folder.
// Its first step has no detail, so its card has no "how to" box.
using SocialTourRender = test::TourRenderTest<test::SocialTabTest>;

TEST_P(SocialTourRender, EveryStepOfTheSocialTour)
{
    const QDateTime noon = test::at(2026, 3, 7, 12, 0);
    chat->rooms = {dm(u"d1"_s, u"벤"_s, noon, u"내일 봐"_s, 2),
                   group(u"g1"_s, u"주말 등산"_s, {u"민지"_s, u"하준"_s}, noon.addSecs(-600))};
    open(GetParam().size, themeFor(GetParam()));
    EXPECT_EQ(renderTour(u"social"_s), tourStepIds(tourStepsOf(u"social")));
}

INSTANTIATE_TEST_SUITE_P(Looks, SocialTourRender, test::everyRenderLook());

} // namespace
} // namespace velto
