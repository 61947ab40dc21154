/*
 * Checks how plans are drawn and opened in the strip on the social tab: date box, avatars, texts,
 * sizes and taps. Views built from plans and rooms go into a PlansSection on a bare page, and its
 * callbacks record what was opened in the fixture's members. Tests then find a card by its plan's
 * id and look inside it for texts and avatars. Replacing the plans is covered too, including which
 * cards must survive it.
 */
#include "models/friend.h"
#include "plans_fixture.h"
#include "screens/social/plans/plan_attendees.h"
#include "screens/social/plans/plan_date_box.h"
#include "screens/social/plans/plan_tile.h"
#include "screens/social/plans/plans_section.h"
#include "support/gui/keyboard_walk.h"
#include "support/gui/screen_fixture.h"
#include "support/long_texts.h"
#include "widgets/people/friend_avatar.h"
#include "widgets/text_view.h"

#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// The upcoming plans on the social tab: the date box, the cards and the strip.
namespace velto {
namespace {

using namespace test::plans;

class PlansSectionTest : public test::ScreenTest
{
protected:
    PlansSection *showSection(const QList<PlanView> &views)
    {
        auto *page = new Page;
        auto *column = new QVBoxLayout(page->body());
        column->setContentsMargins(16, 4, 16, 24);
        // Both callbacks write into the fixture, so a test reads m_opened and m_allOpened after a
        // tap or a key press.
        m_section = new PlansSection(
            views, [this](const PlanView &view) { m_opened.append(view.plan.id); }, [this] { ++m_allOpened; });
        column->addWidget(m_section);
        column->addStretch(1);
        show(page);
        return m_section;
    }

    [[nodiscard]] PlanTile *card(const QString &planId) const
    {
        // The key is built by PlanTile itself, so a card cannot be mistaken for the row of the
        // same plan.
        return find<PlanTile>(PlanTile::keyOf(planId, PlanTile::Kind::card));
    }

    [[nodiscard]] static QString shown(const PlanTile *tile, const QString &key)
    {
        const auto *text = tile->findChild<TextView *>(key);
        // The marker tells a missing text apart from one that is there but empty.
        return text == nullptr ? u"<none>"_s : text->text();
    }

    [[nodiscard]] static QList<FriendAvatar *> avatarsOf(const PlanTile *tile)
    {
        const auto *attendees = tile->findChild<PlanAttendees *>();
        // A tile without the attendees widget and one whose widget is empty both give an empty
        // list, so a test that cares which it is has to look for the widget itself.
        return attendees == nullptr ? QList<FriendAvatar *>() : attendees->avatars();
    }

    // Belongs to the page's widget tree, so it is not deleted here.
    PlansSection *m_section = nullptr;
    QStringList m_opened;
    int m_allOpened = 0;
};

TEST_F(PlansSectionTest, TheDateBoxReadsTheWeekdayLetterAboveTheDayOfTheMonth)
{
    const struct {
        QDate date;
        QString weekday;
        QString day;
    } cases[] = {
        {QDate(2026, 3, 9), u"월"_s, u"9"_s},
        {QDate(2026, 3, 15), u"일"_s, u"15"_s},
        {QDate(2026, 2, 28), u"토"_s, u"28"_s},
    };
    for (const auto &c : cases) {
        const PlanDateBox box(c.date);
        EXPECT_EQ(box.weekdayText(), c.weekday) << c.date.toString().toStdString();
        EXPECT_EQ(box.dayText(), c.day) << c.date.toString().toStdString();
        // The size is the same for one digit and for two.
        EXPECT_EQ(box.size(), QSize(46, 52));
    }
    showSection(viewsOf({plan(u"p"_s, u"g-hike"_s, me, {}, u"저녁"_s, QDateTime(QDate(2026, 3, 15), QTime(9, 0)))},
                        {hikers()}));
    const auto *box = card(u"p"_s)->findChild<PlanDateBox *>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->weekdayText() + box->dayText(), u"일15"_s) << "the card's box shows the plan's start";
}

TEST_F(PlansSectionTest, AvatarsShowOnlyInRoomsOfMoreThanTwoWithAtMostThreeAStepApart)
{
    // One room for each case: a group of four, a group of two and a one-to-one chat.
    const QList<Conversation> rooms{hikers(), pair(), withBen()};
    const struct {
        const char *what;
        UpcomingPlan plan;
        // The signs are the first letters of the nicknames, the sender first and then those who
        // accepted, in the order given. With c, a and b accepted, the user, c and a fill the three
        // places and b is left out.
        QStringList signs;
    } cases[] = {
        {"one-to-one, accepted", plan(u"dm"_s, u"d-ben"_s, me, {u"ben"_s}), {}},
        {"a group of two, accepted", plan(u"two"_s, u"g-pair"_s, u"a"_s, {me}), {}},
        {"a group of four, the sender alone", plan(u"one"_s, u"g-hike"_s, u"b"_s, {}), {u"서"_s}},
        {"a group of four, everybody",
         plan(u"all"_s, u"g-hike"_s, me, {u"c"_s, u"a"_s, u"b"_s}),
         {u"나"_s, u"하"_s, u"민"_s}},
    };
    // The plans are shown together in one section, so each needs an id of its own to be found by.
    QList<UpcomingPlan> plans;
    for (const auto &c : cases)
        plans.append(c.plan);
    showSection(viewsOf(plans, rooms));
    for (const auto &c : cases) {
        const PlanTile *tile = card(c.plan.id);
        ASSERT_NE(tile, nullptr) << c.what;
        const QList<FriendAvatar *> avatars = avatarsOf(tile);
        QStringList signs;
        for (const FriendAvatar *avatar : avatars)
            signs.append(avatar->sign());
        EXPECT_EQ(signs, c.signs) << c.what;
        // Where no avatars are due, the widget must not be made at all.
        EXPECT_EQ(tile->findChild<PlanAttendees *>() != nullptr, !c.signs.isEmpty()) << c.what;
        for (qsizetype i = 1; i < avatars.size(); ++i) {
            // Avatars 22 wide and 16 apart overlap by 6. The positions are mapped to the tile, so
            // the check holds whatever widget the avatars sit in.
            EXPECT_EQ(avatars.at(i)->mapTo(tile, QPoint()).x() - avatars.at(i - 1)->mapTo(tile, QPoint()).x(), 16)
                << c.what;
            EXPECT_EQ(avatars.at(i)->width(), 22) << c.what;
        }
    }
}

TEST_F(PlansSectionTest, TheUserIsDrawnInTheAccentOfTheLookAndOthersInTheirColours)
{
    // The room knows a but not the stranger, who therefore has no nickname to take a sign from but
    // still gets a colour from the id.
    showSection(viewsOf({plan(u"p"_s, u"g-hike"_s, me, {u"a"_s, u"stranger"_s})}, {hikers()}));
    const QList<FriendAvatar *> avatars = avatarsOf(card(u"p"_s));
    ASSERT_EQ(avatars.size(), 3);
    EXPECT_EQ(avatars.at(0)->color(), lightTheme().velto.accent);
    EXPECT_EQ(avatars.at(1)->color(), friendColorFor(u"a"_s));
    EXPECT_EQ(avatars.at(2)->sign(), u"?"_s) << "somebody the rooms do not name";
    EXPECT_EQ(avatars.at(2)->color(), friendColorFor(u"stranger"_s));

    // The same avatar pointers are read again, so the change of theme has to recolour the avatars
    // in place. Only the user's colour follows the theme; a friend's stays.
    useTheme(darkTheme());
    EXPECT_EQ(avatars.at(0)->color(), darkTheme().velto.accent);
    EXPECT_EQ(avatars.at(1)->color(), friendColorFor(u"a"_s));
}

TEST_F(PlansSectionTest, APlanOfADayOrMoreReadsAllDayAndAShorterOneItsStart)
{
    // Ten to ten the next day is exactly 24 hours and reads as all day, though it does not begin
    // at midnight. The other runs from 19:00 to 18:59 the next day, one minute short, and reads
    // its start even though it crosses midnight.
    const QDateTime ten(QDate(2026, 3, 9), QTime(10, 0));
    showSection(
        viewsOf({plan(u"day"_s, u"g-hike"_s, me, {}, u"소풍"_s, ten, ten.addDays(1)),
                 plan(u"night"_s, u"d-ben"_s, u"ben"_s, {}, u"야식"_s, evening, evening.addSecs(24 * 3600 - 60))},
                {hikers(), withBen()}));
    EXPECT_EQ(shown(card(u"day"_s), u"plan-where"_s), u"하루 종일 · 주말 등산 모임"_s);
    EXPECT_EQ(shown(card(u"night"_s), u"plan-where"_s), u"오후 7시 · 벤"_s);
    // Nobody has accepted, yet the sender counts as attending, which leaves the other three of the
    // four waiting.
    EXPECT_EQ(shown(card(u"day"_s), u"plan-status"_s), u"1명 참석 · 3명 대기"_s);
    // Ben sent this one, so the answer still due is the user's own.
    EXPECT_EQ(shown(card(u"night"_s), u"plan-status"_s), u"내 응답을 기다려요"_s);
}

TEST_F(PlansSectionTest, CardsAreKeyedInTheStripAndOpenTheirPlanByPointerAndKeyboard)
{
    showSection(
        viewsOf({plan(u"p1"_s, u"g-hike"_s, me, {}), plan(u"p2"_s, u"d-ben"_s, me, {})}, {hikers(), withBen()}));
    auto *strip = find(u"plans-strip"_s);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->height(), 104);
    PlanTile *first = card(u"p1"_s);
    PlanTile *second = card(u"p2"_s);
    ASSERT_TRUE(first != nullptr && second != nullptr);
    EXPECT_TRUE(strip->isAncestorOf(first));
    EXPECT_EQ(first->size(), QSize(236, 104));
    // The width of one card and the gap of 10 before the next.
    EXPECT_EQ(second->mapTo(strip, QPoint()).x() - first->mapTo(strip, QPoint()).x(), 236 + 10);

    tap(second);
    EXPECT_EQ(m_opened, QStringList{u"p2"_s});

    first->setFocus(Qt::TabFocusReason);
    test::pressKey(Qt::Key_Return);
    // The list keeps growing through the test, so p2 from the tap comes before p1 from the key.
    EXPECT_EQ(m_opened, (QStringList{u"p2"_s, u"p1"_s}));

    tap(u"plans-all"_s);
    EXPECT_EQ(m_allOpened, 1);
    EXPECT_GE(find(u"plans-all"_s)->height(), 36);
}

TEST_F(PlansSectionTest, ANewListKeepsTheCardsOfPlansShownAsBeforeAndRemakesTheRest)
{
    const QList<Conversation> rooms{hikers(), withBen()};
    // The first plan comes back unchanged in the second list, while the other comes back accepted.
    showSection(viewsOf({plan(u"same"_s, u"g-hike"_s, me, {}), plan(u"answered"_s, u"d-ben"_s, me, {})}, rooms));
    PlanTile *same = card(u"same"_s);
    PlanTile *answered = card(u"answered"_s);

    m_section->setPlans(viewsOf({plan(u"new"_s, u"g-hike"_s, u"a"_s, {}), plan(u"same"_s, u"g-hike"_s, me, {}),
                                 plan(u"answered"_s, u"d-ben"_s, me, {u"ben"_s})},
                                rooms));
    settle();
    // The pointers are compared: an unchanged plan keeps its very card, even though it moves from
    // first place to second.
    EXPECT_EQ(card(u"same"_s), same);
    ASSERT_NE(card(u"answered"_s), nullptr);
    // The old card may be gone by now, so its address is compared and nothing is read through it.
    EXPECT_NE(card(u"answered"_s), answered);
    EXPECT_EQ(shown(card(u"answered"_s), u"plan-status"_s), u"참석 확정"_s);
    EXPECT_LT(card(u"new"_s)->x(), card(u"same"_s)->x()) << "the cards stand in the plans' order";
}

TEST_F(PlansSectionTest, TheLongestTitleAndRoomNameAreCutAndTheTitleShowsWholeInTheCardsTooltip)
{
    showSection(viewsOf({plan(u"p"_s, u"g-hike"_s, me, {u"a"_s, u"b"_s}, test::longTexts::title)},
                        {hikers(test::longTexts::groupName)}));
    PlanTile *tile = card(u"p"_s);
    EXPECT_EQ(tile->width(), 236);
    const auto *title = tile->findChild<TextView *>(u"plan-title"_s);
    const auto *where = tile->findChild<TextView *>(u"plan-where"_s);
    ASSERT_TRUE(title != nullptr && where != nullptr);
    EXPECT_TRUE(title->isCut());
    EXPECT_TRUE(where->isCut());
    // The text has to end at least 12 short of the card's right edge, at 224 or less on a card 236
    // wide.
    EXPECT_LE(title->geometry().right(), tile->width() - 12);
    EXPECT_EQ(tile->toolTip(), test::longTexts::title);
    // The place line carries its own tooltip with the uncut text, apart from the card's, which
    // holds the title.
    EXPECT_EQ(where->toolTip(), u"오후 7시 · "_s + test::longTexts::groupName);
}

} // namespace
} // namespace velto
