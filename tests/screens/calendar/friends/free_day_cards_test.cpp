/*
 * Checks the cards shown for a day on which everybody is free and for one on which somebody is
 * not. The range text is tested without a window; the other tests put a card on a page, read its
 * texts by key and tap its buttons to see which signal comes out.
 */
#include "screens/calendar/friends/free_day_cards.h"
#include "support/gui/screen_fixture.h"
#include "widgets/buttons/stadium_button.h"
#include "widgets/frame/page.h"
#include "widgets/text_view.h"

#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

TEST(FreeDayCardRange, TheLongestGapOrTheWholeDay)
{
    EXPECT_EQ(FreeDayCard::rangeText(FreeDay{}), QString());
    // Minutes from midnight, so 0 to 1440 is the whole day and gets its own wording.
    EXPECT_EQ(FreeDayCard::rangeText(FreeDay{{{0, 1440}}}), u"하루 종일 겹치는 일정이 없어요"_s);
    // The gaps last 60 and 660 minutes; the later, longer one is named, and its end at 1440 reads
    // as midnight.
    EXPECT_EQ(FreeDayCard::rangeText(FreeDay{{{540, 600}, {13 * 60, 1440}}}),
              u"오후 1시부터 자정까지 겹치는 일정이 없어요"_s);
}

class FreeDayCardsTest : public test::ScreenTest
{
protected:
    // Returns the card in its own type, so that callers can connect to its signals. The page's
    // layout takes the card over as a child.
    template <typename C>
    C *showCard(C *card)
    {
        makeContainer({});
        auto *page = new Page;
        auto *box = new QVBoxLayout(page->body());
        box->addWidget(card);
        box->addStretch(1);
        show(page);
        return card;
    }
};

TEST_F(FreeDayCardsTest, TheFreeCardNamesEverybodyAndOffersSharingAndAPlan)
{
    auto *card = showCard(new FreeDayCard({u"나"_s, u"벤"_s, u"카라"_s, u"댄"_s, u"엘리"_s}, FreeDay{{{0, 1440}}}));
    // Five names: the first is written out and the other four are counted.
    EXPECT_EQ(find<TextView>(u"free-day-title"_s)->text(), u"나 외 4명 모두 비어 있어요"_s);
    int shares = 0;
    int plans = 0;
    QObject::connect(card, &FreeDayCard::shareRequested, card, [&] { ++shares; });
    QObject::connect(card, &FreeDayCard::planRequested, card, [&] { ++plans; });
    tap(u"free-share"_s);
    tap(u"free-book"_s);
    EXPECT_EQ(shares, 1);
    EXPECT_EQ(plans, 1);
}

TEST_F(FreeDayCardsTest, TheNotFreeCardLeadsToTheNextFreeDayOrTheNextMonth)
{
    struct Case {
        bool past;
        // No value means the month has no further free day, which turns the button towards the
        // next month.
        std::optional<QString> next;
        QString title;
        QString button;
        QString key;
    };
    const Case cases[] = {
        {true, u"3월 14일 금"_s, u"지난 날이에요"_s, u"3월 14일 금로 가기"_s, u"go-next-free"_s},
        {false, u"3월 14일 금"_s, u"이날은 누군가 일정이 있어요"_s, u"3월 14일 금로 가기"_s, u"go-next-free"_s},
        {false, std::nullopt, u"이번 달에는 다 같이 비는 날이 없어요"_s, u"다음 달로 가기"_s, u"go-next-month"_s},
    };
    for (const Case &c : cases) {
        auto *card = showCard(new NotFreeDayCard(c.past, c.next));
        EXPECT_EQ(find<TextView>(u"not-free-title"_s)->text(), c.title);
        EXPECT_EQ(find<StadiumButton>(c.key)->text(), c.button);
        int jumps = 0;
        // The signals add 1 and 10, so the sum tells which one fired and whether it fired twice.
        QObject::connect(card, &NotFreeDayCard::nextFreeDayRequested, card, [&] { jumps += 1; });
        QObject::connect(card, &NotFreeDayCard::nextMonthRequested, card, [&] { jumps += 10; });
        tap(c.key);
        EXPECT_EQ(jumps, c.next ? 1 : 10) << c.title.toStdString();
    }
}

} // namespace
} // namespace velto
