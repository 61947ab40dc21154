#include "social_tab_fixture.h"
#include "support/gui/tour_over_window.h"
#include "widgets/tour/tour_card.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// The social tab's guided tour, step by step, in the four looks, into the build's renders folder:
// "tour-social-<n>-<step><look>.png".
class SocialTourRender : public test::SocialTabTest, public ::testing::WithParamInterface<test::RenderLook>
{
};

TEST_P(SocialTourRender, EveryStepOfTheSocialTour)
{
    const QDateTime noon = test::at(2026, 3, 7, 12, 0);
    chat->rooms = {dm(u"d1"_s, u"벤"_s, noon, u"내일 봐"_s, 2),
                   group(u"g1"_s, u"주말 등산"_s, {u"민지"_s, u"하준"_s}, noon.addSecs(-600))};
    open(GetParam().size, themeFor(GetParam()));
    TourOverlay *overlay = test::overlayTours(m_window.get(), container());
    test::replayTour(container(), u"social"_s);
    settle();
    TourController &controller = container().notifier(tourControllerProvider);
    QStringList shown;
    while (container().read(tourControllerProvider).active()) {
        const TourState tour = container().read(tourControllerProvider);
        shown.append(tour.step()->id);
        EXPECT_TRUE(overlay->target().has_value()) << tour.step()->id.toStdString();
        EXPECT_TRUE(overlay->rect().contains(overlay->card()->geometry())) << tour.step()->id.toStdString();
        // The first step has no detail, so no box.
        EXPECT_EQ(test::findByKey(overlay, u"tour-howto"_s)->isVisibleTo(overlay), tour.step()->detail.has_value());
        (void)render(u"tour-social-%1-%2%3"_s.arg(tour.index + 1).arg(tour.step()->id, GetParam().suffix()));
        controller.next();
        settle();
    }
    EXPECT_EQ(shown, tourStepIds(tourStepsOf(u"social")));
}

INSTANTIATE_TEST_SUITE_P(Looks, SocialTourRender, test::everyRenderLook());

} // namespace
} // namespace velto
