#include "friends_screen_fixture.h"
#include "support/gui/tour_render.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// The friends tab's guided tour, step by step, in the four looks, into the build's renders folder.
using FriendsTourRender = test::TourRenderTest<test::FriendsScreenTest>;

TEST_P(FriendsTourRender, EveryStepOfTheFriendsTour)
{
    service->relations = {test::namedRelation(u"sky"_s, u"하늘"_s),
                          test::relation(u"sea"_s, FriendshipState::incoming)};
    open(GetParam().size, themeFor(GetParam()));
    EXPECT_EQ(renderTour(u"friends"_s), tourStepIds(tourStepsOf(u"friends")));
}

INSTANTIATE_TEST_SUITE_P(Looks, FriendsTourRender, test::everyRenderLook());

} // namespace
} // namespace velto
