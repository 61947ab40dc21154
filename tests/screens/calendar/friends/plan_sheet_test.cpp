#include "providers/chat/chat_state_providers.h"
#include "providers/data/data_providers.h"
#include "screens/calendar/friends/plan_sheet.h"
#include "support/chat_fakes.h"
#include "support/friend_records.h"
#include "support/gui/screen_fixture.h"
#include "widgets/frame/page.h"
#include "widgets/people/friend_pick_row.h"
#include "widgets/text_view.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using test::relation;

class PlanSheetTest : public test::ScreenTest
{
protected:
    void SetUp() override
    {
        makeGraph({state::overrideValue(chatServiceProvider, std::shared_ptr<ChatService>(chat)),
                   state::overrideValue(themesProvider, state::AsyncValue<QList<EventTheme>>::data({}))});
        show(m_page);
    }

    [[nodiscard]] test::Awaited<int> open(const FreeDay &free, const QList<Friendship> &friends)
    {
        test::Awaited<int> sent(showPlanSheet(m_page, graph(), QDate(2026, 3, 14), free, friends));
        settle();
        return sent;
    }

    [[nodiscard]] PlanSheet *sheet() const { return m_window->findChild<PlanSheet *>(); }
    [[nodiscard]] QString text(const QString &key) const
    {
        QStringList texts;
        for (const TextView *view : find(key)->findChildren<TextView *>())
            texts.append(view->text());
        return texts.join(u'|');
    }

    std::shared_ptr<test::FakeChatService> chat = std::make_shared<test::FakeChatService>();
    Page *m_page = new Page;
    const QList<Friendship> m_three{relation(u"ben"_s), relation(u"cara"_s), relation(u"dan"_s)};
};

TEST_F(PlanSheetTest, TheTimeStartsNearSevenAndTheWholeDayEndsTheNextDay)
{
    const test::Awaited<int> sent = open(FreeDay{{{17 * 60, 20 * 60}}}, m_three);
    EXPECT_EQ(text(u"plan-start"_s), u"시작|오후 7:00"_s);
    EXPECT_EQ(text(u"plan-end"_s), u"끝|오후 9:00"_s);
    EXPECT_TRUE(has(u"plan-outside"_s)) << "the gap ends at eight";
    EXPECT_EQ(find<TextView>(u"plan-free-summary"_s)->text(), u"오후 5시 ~ 오후 8시 함께 비어요"_s);

    tap(u"plan-duration-1440"_s);
    EXPECT_EQ(sheet()->time(), (PlanTime{0, 1440}));
    EXPECT_EQ(text(u"plan-end"_s), u"끝|오전 12:00|다음 날"_s);
}

TEST_F(PlanSheetTest, TheSendCountFollowsTheFriendsAndTheGroupChoice)
{
    Conversation withBoth;
    withBoth.id = u"g-all"_s;
    withBoth.kind = u"group"_s;
    withBoth.name = u"저녁 모임"_s;
    withBoth.memberIds = QStringList{u"ben"_s, u"cara"_s, u"dan"_s};
    withBoth.memberNicknames = QStringList{u"ben"_s, u"cara"_s, u"dan"_s};
    chat->rooms = {withBoth};
    const test::Awaited<int> sent = open(FreeDay{{{0, 1440}}}, m_three);
    EXPECT_EQ(sheet()->sendCount(), 3);
    tap(u"plan-toggle-all"_s);
    EXPECT_EQ(sheet()->sendCount(), 0);
    EXPECT_FALSE(find(u"plan-send"_s)->isEnabled());
    tap(u"plan-dest-dm-cara"_s);
    EXPECT_EQ(sheet()->sendCount(), 1);
    EXPECT_EQ(find<QAbstractButton>(u"plan-toggle-all"_s)->text(), u"모두 선택"_s);

    tap(u"plan-tab-group"_s);
    EXPECT_EQ(sheet()->sendCount(), 1);
    EXPECT_TRUE(has(u"plan-dest-room-g-all"_s));
    tap(u"plan-dest-new-group"_s);
    EXPECT_EQ(sheet()->sendCount(), 1) << "three friends make a new group";
    tap(u"plan-send"_s);
    ASSERT_EQ(chat->groupCalls.size(), 1);
    EXPECT_EQ(chat->groupCalls[0].first, (QStringList{u"ben"_s, u"cara"_s, u"dan"_s}))
        << "all friends, also excluded ones";
    EXPECT_EQ(chat->sentPlans.back().first, u"group-new"_s);
    EXPECT_EQ(chat->sentPlans.back().second.title, u"약속"_s);
    ASSERT_TRUE(sent.hasEnded());
    EXPECT_EQ(sent.value(), 1);
}

TEST_F(PlanSheetTest, OneFriendAloneCannotMakeANewGroup)
{
    const test::Awaited<int> sent = open(FreeDay{{{0, 1440}}}, {relation(u"ben"_s)});
    tap(u"plan-tab-group"_s);
    EXPECT_EQ(sheet()->sendCount(), 0);
    EXPECT_TRUE(has(u"plan-group-min"_s));
    EXPECT_FALSE(find(u"plan-send"_s)->isEnabled());
}

TEST_F(PlanSheetTest, APartialFailureSaysHowManyWereReachedAndTheRetryReachesNobodyTwice)
{
    chat->refusedDms.insert(u"cara"_s);
    const test::Awaited<int> sent = open(FreeDay{{{18 * 60, 23 * 60}}}, m_three);
    auto *title = find<QLineEdit>(u"plan-title"_s);
    title->setFocus();
    QTest::keyClicks(title, u"  dinner "_s);
    tap(u"plan-send"_s);
    EXPECT_EQ(chat->dmCalls, (QStringList{u"ben"_s, u"cara"_s})) << "the first failure ends it";
    EXPECT_EQ(find<TextView>(u"plan-error"_s)->text(), u"1곳에 보냈고 나머지는 보내지 못했어요. (보내지 못했어요)"_s);
    EXPECT_FALSE(sent.hasEnded());
    EXPECT_FALSE(sheet()->isBusy());

    chat->refusedDms.clear();
    tap(u"plan-send"_s);
    QStringList reached;
    for (const auto &[room, plan] : chat->sentPlans) {
        reached.append(room);
        EXPECT_EQ(plan.title, u"dinner"_s);
        EXPECT_EQ(plan.start, QDateTime(QDate(2026, 3, 14), QTime(19, 0)));
        EXPECT_EQ(plan.end, QDateTime(QDate(2026, 3, 14), QTime(21, 0)));
    }
    EXPECT_EQ(reached, (QStringList{u"dm-ben"_s, u"dm-cara"_s, u"dm-dan"_s})) << "nobody twice";
    ASSERT_TRUE(sent.hasEnded());
    EXPECT_EQ(sent.value(), 3);
}

TEST_F(PlanSheetTest, DraggingTheSheetAwaySendsNothing)
{
    const test::Awaited<int> sent = open(FreeDay{{{0, 1440}}}, m_three);
    QTest::keyClick(m_window->focusWidget(), Qt::Key_Escape);
    settle();
    ASSERT_TRUE(sent.hasEnded());
    EXPECT_EQ(sent.value(), std::nullopt);
    EXPECT_TRUE(chat->sentPlans.isEmpty());
}

} // namespace
} // namespace velto
