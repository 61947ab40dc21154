#include "plans_fixture.h"
#include "screens/social/plans/plan_tile.h"
#include "screens/social/plans/plans_section.h"
#include "screens/social/plans/upcoming_plans_screen.h"
#include "support/gui/keyboard_walk.h"
#include "support/gui/screen_fixture.h"
#include "widgets/frame/open_route.h"
#include "widgets/frame/route.h"
#include "widgets/page_top_bar.h"
#include "widgets/text_view.h"

#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// The page of every upcoming plan, opened from the social tab's strip.
namespace velto {
namespace {

using namespace test::plans;

class UpcomingPlansScreenTest : public test::ScreenTest
{
protected:
    // The list pushed over a blank first page; opening a plan pushes its room, as the social tab does.
    UpcomingPlansScreen *pushList(const QList<PlanView> &views)
    {
        showPage();
        // Filled in by the builder through a reference, so it is still null on return if the page
        // has not been built by then.
        UpcomingPlansScreen *list = nullptr;
        (void)pushPage(m_page, [this, views, &list] {
            return list = new UpcomingPlansScreen(views, [this](const PlanView &view) { openRoom(view); });
        });
        settle();
        return list;
    }

    void openRoom(const PlanView &view)
    {
        // The id is noted before the push, so m_opened keeps the order in which plans were opened.
        // The builder copies the view, since the reference passed in need not outlive this call.
        m_opened.append(view.plan.id);
        (void)pushPage(m_navigator->top()->content(), [view] {
            auto *room = new Page(view.roomName);
            room->setObjectName(u"room-"_s + view.plan.conversationId);
            return room;
        });
    }

    [[nodiscard]] QStringList rowKeys() const
    {
        // The search goes through the object tree whether or not a tile is visible, so rows
        // covered by another page still count. The prefix leaves out the strip's cards, which are
        // PlanTiles too.
        QStringList keys;
        for (const PlanTile *tile : m_window->findChildren<PlanTile *>()) {
            if (tile->objectName().startsWith(u"plan-row-"_s))
                keys.append(tile->objectName());
        }
        return keys;
    }

    QStringList m_opened;
};

TEST_F(UpcomingPlansScreenTest, ListsEveryPlanAsARowInOrderUnderItsTitle)
{
    // In the second plan the sender and b attend, while the user and c have not answered, which
    // gives the two and two read below.
    const UpcomingPlansScreen *list =
        pushList(viewsOf({plan(u"p1"_s, u"d-ben"_s, me, {u"ben"_s}), plan(u"p2"_s, u"g-hike"_s, u"a"_s, {u"b"_s})},
                         {hikers(), withBen()}));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->topBar()->title(), u"다가오는 약속"_s);
    EXPECT_TRUE(has(u"plans-list"_s));
    EXPECT_FALSE(has(u"plans-empty"_s));
    EXPECT_EQ(rowKeys(), (QStringList{u"plan-row-p1"_s, u"plan-row-p2"_s}));
    const auto *row = find<PlanTile>(u"plan-row-p2"_s);
    ASSERT_NE(row, nullptr);
    // The order of the keys comes from the object tree, so the positions are compared as well.
    EXPECT_LT(find(u"plan-row-p1"_s)->y(), row->y());
    EXPECT_EQ(row->findChild<TextView *>(u"plan-where"_s)->text(), u"오후 7시 · 주말 등산 모임"_s);
    EXPECT_EQ(row->findChild<TextView *>(u"plan-status"_s)->text(), u"2명 참석 · 2명 대기"_s);
    EXPECT_EQ(row->width(), kWideWindow.width() - 32);

    tap(u"plans-back"_s);
    EXPECT_EQ(m_navigator->depth(), 1);
}

TEST_F(UpcomingPlansScreenTest, WithoutPlansItSaysThereAreNone)
{
    pushList({});
    ASSERT_TRUE(has(u"plans-empty"_s));
    EXPECT_EQ(find<TextView>(u"plans-empty"_s)->text(), u"다가오는 약속이 없어요"_s);
    // Searches the tree itself, so even a hidden list would fail this.
    EXPECT_FALSE(m_window->findChild<QWidget *>(u"plans-list"_s));
}

TEST_F(UpcomingPlansScreenTest, APlanOpensItsRoomOnTopOfTheListWhichStillShowsTheSamePlansAfterwards)
{
    const UpcomingPlansScreen *list = pushList(
        viewsOf({plan(u"p1"_s, u"d-ben"_s, me, {}), plan(u"p2"_s, u"g-hike"_s, me, {})}, {hikers(), withBen()}));
    tap(u"plan-row-p2"_s);
    EXPECT_EQ(m_opened, QStringList{u"p2"_s});
    // The blank page, the list and the room.
    ASSERT_EQ(m_navigator->depth(), 3);
    EXPECT_EQ(m_navigator->top()->content()->objectName(), u"room-g-hike"_s);
    EXPECT_FALSE(Navigator::isInFront(list));

    m_navigator->maybePop();
    settle();
    EXPECT_TRUE(Navigator::isInFront(list));
    EXPECT_EQ(rowKeys(), (QStringList{u"plan-row-p1"_s, u"plan-row-p2"_s}));

    // Enter on a row the keyboard is on opens it too.
    find(u"plan-row-p1"_s)->setFocus(Qt::TabFocusReason);
    // The key goes to the focused row, and the id is appended after the one opened by tapping.
    test::pressKey(Qt::Key_Return);
    EXPECT_EQ(m_opened, (QStringList{u"p2"_s, u"p1"_s}));
    EXPECT_EQ(m_navigator->top()->content()->objectName(), u"room-d-ben"_s);
}

TEST_F(UpcomingPlansScreenTest, ThePageKeepsThePlansItWasOpenedWithWhileTheStripMovesOn)
{
    const QList<Conversation> rooms{hikers(), withBen()};
    auto *tab = new Page;
    auto *column = new QVBoxLayout(tab->body());
    // Declared before it is assigned because its own callback needs the pointer. The callback
    // holds it by reference and reads it only on a tap, when it has been set.
    PlansSection *section = nullptr;
    section = new PlansSection(
        viewsOf({plan(u"p1"_s, u"d-ben"_s, me, {}), plan(u"p2"_s, u"g-hike"_s, me, {})}, rooms),
        [](const PlanView &) {},
        [&section] {
            (void)pushPage(section, [plans = section->plans()] {
                // The capture above copied the strip's plans at the moment of the tap, so the page
                // is built from that copy.
                return new UpcomingPlansScreen(plans, [](const PlanView &) {});
            });
        });
    column->addWidget(section);
    column->addStretch(1);
    show(tab);
    tap(u"plans-all"_s);
    ASSERT_EQ(m_navigator->depth(), 2);

    // The strip now drops p2, gains p3 and has p1 accepted; none of this may show on the open
    // page.
    section->setPlans(
        viewsOf({plan(u"p3"_s, u"g-hike"_s, u"a"_s, {}), plan(u"p1"_s, u"d-ben"_s, me, {u"ben"_s})}, rooms));
    settle();
    EXPECT_EQ(rowKeys(), (QStringList{u"plan-row-p1"_s, u"plan-row-p2"_s}));
    // Still waiting for an answer here, although the strip's p1 is now accepted.
    EXPECT_EQ(find<PlanTile>(u"plan-row-p1"_s)->findChild<TextView *>(u"plan-status"_s)->text(), u"응답을 기다려요"_s);
}

} // namespace
} // namespace velto
