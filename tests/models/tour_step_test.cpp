/*
 * Pins the guided tour: which steps each tab has, their order, versions and some of their texts,
 * and when a tour counts as running. tourStepsOf() finds the steps by the tab's name. A TourState
 * combines such a list with a screen name and an index, and it is active only when it has both a
 * screen and steps.
 */
#include "models/nav_tab.h"
#include "models/tour_state.h"
#include "models/tour_step.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

TEST(TourSteps, EveryTabHasItsStepsInOrder)
{
    const struct {
        NavTab tab;
        QStringList ids;
    } cases[] = {
        {NavTab::calendar,
         {u"calendar.new"_s, u"calendar.today"_s, u"calendar.freeDay"_s, u"calendar.friends"_s, u"calendar.grid"_s,
          u"calendar.memoDay"_s, u"calendar.dayList"_s, u"shell.menu"_s}},
        {NavTab::friends, {u"friends.code"_s, u"friends.add"_s, u"friends.list"_s}},
        {NavTab::capture, {u"capture.pick"_s, u"capture.examples"_s}},
        {NavTab::social, {u"social.newChat"_s, u"social.newGroup"_s, u"social.list"_s}},
        {NavTab::settings, {u"settings.list"_s, u"settings.calendarBg"_s, u"settings.account"_s, u"settings.help"_s}},
    };
    // Gathers the ids of all tabs. 8 + 3 + 2 + 3 + 4 is 20, so an id used twice, even on two
    // different tabs, would make the set smaller.
    QSet<QString> all;
    for (const auto &c : cases) {
        EXPECT_EQ(tourStepIds(tourStepsOf(c.tab.name())), c.ids) << c.tab.name().toStdString();
        for (const QString &id : c.ids)
            all.insert(id);
    }
    EXPECT_EQ(all.size(), 20) << "no id twice";
    // A name without a tour gives an empty list, so callers need no check of their own first.
    EXPECT_TRUE(tourStepsOf(u"widget").isEmpty());
    EXPECT_TRUE(tourStepsOf(u"").isEmpty());
}

TEST(TourSteps, OnlyRewrittenStepsCarryALaterVersion)
{
    QStringList later;
    for (const NavTab tab : NavTab::values()) {
        for (const TourStep &step : tourStepsOf(NavTab(tab).name())) {
            // Steps at version 1 are passed over. Raising a version therefore needs an entry in
            // the expected list, which follows the order of NavTab::values().
            if (step.version > 1)
                later.append(u"%1@%2"_s.arg(step.id).arg(step.version));
        }
    }
    EXPECT_EQ(later, (QStringList{u"calendar.memoDay@2"_s, u"settings.calendarBg@3"_s}));
}

TEST(TourSteps, TextsAreWordForWord)
{
    const QList<TourStep> &calendar = tourStepsOf(u"calendar");
    // These indexes follow the order pinned in the first test: 1 is calendar.today and 4 is
    // calendar.grid. Moving a step means changing them too.
    EXPECT_EQ(calendar.at(1).title, u"오늘로 돌아오기"_s);
    EXPECT_FALSE(calendar.at(1).detail.has_value());
    // Split at the line breaks, so that a failure points to the line that differs; the fourth line
    // is the one without a number.
    EXPECT_EQ(
        calendar.at(4).detail->split(u'\n'),
        (QStringList{u"1) + 로 일정을 등록해요."_s, u"2) 아래 목록에서 일정 왼쪽 동그라미를 눌러 완료 체크를 해요."_s,
                     u"3) 링이 12시 방향부터 시계 방향으로 차올라요. 일정 4개 중 1개를 마치면 4분의 1, 모두 마치면 "
                     u"링이 꽉 차고 작은 노란 체크 표시가 붙어요."_s,
                     u"일정이 없는 날에는 링이 없어요. 좌우로 밀면 달이 넘어가요."_s}));
    EXPECT_EQ(tourStepsOf(u"capture").at(0).detail,
              u"사진 보관함에서 고르거나, 이 자리로 끌어다 놓거나, 붙여넣기(맥 ⌘V · 윈도우 Ctrl+V)하세요."_s);
    EXPECT_EQ(tourStepsOf(u"capture").at(1).detail,
              u"찾은 일정은 확인하고 고친 뒤 \"담기\"를 눌러야 내 캘린더에 들어가요."_s);
    // Only this phrase is pinned here, and the rest of the text may change.
    EXPECT_TRUE(tourStepsOf(u"settings").at(1).detail->contains(u"\"사진 어둡게\"로"_s));
    EXPECT_EQ(tourStepsOf(u"friends").at(2).body, u"친구를 누르면 그 친구의 달력을 볼 수 있어요."_s);
    EXPECT_EQ(tourStepsOf(u"social").at(0).body, u"친구를 골라 1:1 대화를 시작해요."_s);
}

TEST(TourStateValue, AnActiveTourHasATabAndSteps)
{
    const QList<TourStep> steps = tourStepsOf(u"friends");
    const TourState none;
    EXPECT_FALSE(none.active());
    EXPECT_FALSE(none.step().has_value());
    EXPECT_FALSE((TourState{.screen = u"friends"_s}).active()) << "no steps";
    EXPECT_FALSE((TourState{.steps = steps}).active()) << "no tab";

    // The index is not given, so the tour begins at the first step.
    const TourState running{.screen = u"friends"_s, .steps = steps};
    EXPECT_TRUE(running.active());
    EXPECT_EQ(running.step()->id, u"friends.code"_s);
    EXPECT_FALSE(running.isLast());
    // The tour of the friends tab has three steps, so index 2 is the last one.
    const TourState last = running.at(2);
    EXPECT_EQ(last.step()->id, u"friends.list"_s);
    EXPECT_TRUE(last.isLast());
    EXPECT_EQ(running.index, 0) << "at() leaves the value it was made from alone";
}

} // namespace
} // namespace velto
