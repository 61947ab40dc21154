#include "friends_screen_fixture.h"
#include "support/gui/tour_over_window.h"
#include "widgets/tour/tour_card.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// The friends tab's guided tour, step by step, in the four looks, into the build's renders folder:
// "tour-friends-<n>-<step><look>.png".
class FriendsTourRender : public test::FriendsScreenTest, public ::testing::WithParamInterface<test::RenderLook>
{
};

TEST_P(FriendsTourRender, EveryStepOfTheFriendsTour)
{
    service->relations = {test::namedRelation(u"sky"_s, u"하늘"_s),
                          test::relation(u"sea"_s, FriendshipState::incoming)};
    open(GetParam().size, themeFor(GetParam()));
    TourOverlay *overlay = test::overlayTours(m_window.get(), container());
    test::replayTour(container(), u"friends"_s);
    settle();
    TourController &controller = container().notifier(tourControllerProvider);
    QStringList shown;
    while (container().read(tourControllerProvider).active()) {
        const TourState tour = container().read(tourControllerProvider);
        shown.append(tour.step()->id);
        EXPECT_TRUE(overlay->target().has_value()) << tour.step()->id.toStdString();
        EXPECT_TRUE(overlay->rect().contains(overlay->card()->geometry())) << tour.step()->id.toStdString();
        (void)render(u"tour-friends-%1-%2%3"_s.arg(tour.index + 1).arg(tour.step()->id, GetParam().suffix()));
        controller.next();
        settle();
    }
    EXPECT_EQ(shown, tourStepIds(tourStepsOf(u"friends")));
}

INSTANTIATE_TEST_SUITE_P(Looks, FriendsTourRender, test::everyRenderLook());

} // namespace
} // namespace velto
