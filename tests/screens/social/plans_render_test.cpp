/*
 * Draws the strip of plans on the social tab and the page listing them, in each look the suite is
 * instantiated with. The views come from the shared plan fixture, with long titles and names to
 * strain the layout. After a render, one check confirms that the expected card, row or empty text
 * is there.
 */
#include "plans_fixture.h"
#include "screens/social/plans/plans_section.h"
#include "screens/social/plans/upcoming_plans_screen.h"
#include "support/gui/screen_fixture.h"
#include "support/long_texts.h"
#include "widgets/frame/open_route.h"

#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using namespace test::plans;

// Every status a plan can read, in a group and between two, with the longest titles and names.
QList<PlanView> everyKindOfPlan()
{
    // Midnight, so that the last plan covers whole days: from 15 March 00:00 to 18 March 00:00.
    // The others start on the evenings of 9 to 12 March, which keeps the list in date order.
    const QDateTime morning(QDate(2026, 3, 10), QTime(0, 0));
    // The sender counts as attending: the first plan has all four people, while the second has its
    // sender and one other, with the user and one more still to answer.
    return viewsOf(
        {plan(u"all"_s, u"g-hike"_s, me, {u"a"_s, u"b"_s, u"c"_s}, test::longTexts::title),
         plan(u"waiting"_s, u"g-hike"_s, u"a"_s, {u"b"_s}, u"정상에서 김밥"_s, evening.addDays(1)),
         plan(u"mine"_s, u"d-ben"_s, me, {}, test::longTexts::unbrokenTitle, evening.addDays(2)),
         plan(u"theirs"_s, u"d-ben"_s, u"ben"_s, {}, u"영화"_s, evening.addDays(3)),
         plan(u"settled"_s, u"d-ben"_s, u"ben"_s, {me}, u"제주 여행"_s, morning.addDays(5), morning.addDays(8))},
        {hikers(test::longTexts::groupName), withBen(test::longTexts::nickname)});
}

// The plans on the social tab and their own page, wide and narrow, light and dark, for a person to
// look at.
class PlansRender : public test::ScreenTest, public ::testing::WithParamInterface<test::RenderLook>
{
protected:
    [[nodiscard]] QString suffix() const { return GetParam().suffix(); }

    void showList(const QList<PlanView> &views)
    {
        // A blank page goes first, so the list is drawn as a page pushed over another. The builder
        // captures the views by value and so holds its own copy whenever it runs.
        show(new Page, GetParam().size, themeFor(GetParam()));
        (void)pushPage(m_navigator->firstPage(),
                       [views] { return new UpcomingPlansScreen(views, [](const PlanView &) {}); });
        settle();
    }
};

TEST_P(PlansRender, TheSectionOnTheSocialTab)
{
    auto *tab = new Page(u"소셜"_s);
    auto *column = new QVBoxLayout(tab->body());
    column->setContentsMargins(16, 4, 16, 24);
    column->addWidget(new PlansSection(
        everyKindOfPlan(), [](const PlanView &) {}, [] {}));
    // The stretch takes up the spare height and leaves the section at the top.
    column->addStretch(1);
    show(tab, GetParam().size, themeFor(GetParam()));
    render(u"plans-section-long"_s + suffix());
    EXPECT_TRUE(has(u"plan-card-settled"_s));
}

TEST_P(PlansRender, TheListOfEveryPlan)
{
    showList(everyKindOfPlan());
    render(u"plans-page-long"_s + suffix());
    EXPECT_TRUE(has(u"plan-row-all"_s));
}

TEST_P(PlansRender, TheListWithoutPlans)
{
    showList({});
    render(u"plans-page-empty"_s + suffix());
    EXPECT_TRUE(has(u"plans-empty"_s));
}

INSTANTIATE_TEST_SUITE_P(Looks, PlansRender, test::everyRenderLook());

} // namespace
} // namespace velto
