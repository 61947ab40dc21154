#include "models/chat_texts.h"

#include "support/test_values.h"

#include <gtest/gtest.h>

namespace velto {
namespace {

using namespace Qt::Literals::StringLiterals;

using test::at;

ChatMessage withKind(const QString &kind)
{
    return ChatMessage{.id = u"m"_s, .senderId = u"u"_s, .body = u"본문"_s, .createdAt = at(2026, 3, 1), .kind = kind};
}

TEST(MessageCopyText, SummarisesPayloadsOrGivesTheBody)
{
    const EventCard card{.title = u"회의"_s, .start = at(2026, 3, 3, 9, 5), .end = at(2026, 3, 3, 10, 30)};
    EventCard allDayCard = card;
    allDayCard.allDay = true;
    const PlanProposal plan{.title = u"저녁"_s, .start = at(2026, 12, 24, 23, 0), .end = at(2026, 12, 25, 0, 30)};
    const Poll poll{.question = u"점심 뭐 먹지?"_s, .options = {{.id = u"o1"_s, .text = u"피자"_s}}};

    ChatMessage timedCardMessage = withKind(MessageKind::eventCard);
    timedCardMessage.card = card;
    ChatMessage allDayMessage = withKind(MessageKind::eventCard);
    allDayMessage.card = allDayCard;
    ChatMessage planMessage = withKind(MessageKind::plan);
    planMessage.plan = plan;
    ChatMessage pollMessage = withKind(MessageKind::poll);
    pollMessage.poll = poll;
    ChatMessage textWithCard = withKind(MessageKind::text);
    textWithCard.card = card;
    ChatMessage planWithOnlyCard = withKind(MessageKind::plan);
    planWithOnlyCard.card = card;

    struct Case {
        const char *name;
        ChatMessage message;
        QString expected;
    };
    const Case cases[] = {
        {"all-day card", allDayMessage, u"회의 · 3월 3일 하루 종일"_s},
        {"timed card", timedCardMessage, u"회의 · 3월 3일 09:05\u201310:30"_s},
        {"plan over midnight", planMessage, u"저녁 · 12월 24일 23:00\u201300:30"_s},
        {"poll", pollMessage, u"투표 · 점심 뭐 먹지?"_s},
        {"card kind without a card", withKind(MessageKind::eventCard), u"본문"_s},
        {"plan kind without a plan", withKind(MessageKind::plan), u"본문"_s},
        {"plan kind with only a card", planWithOnlyCard, u"본문"_s},
        {"poll kind without a poll", withKind(MessageKind::poll), u"본문"_s},
        {"text with a card payload", textWithCard, u"본문"_s},
        {"image", withKind(MessageKind::image), u"본문"_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(messageCopyText(c.message), c.expected) << c.name;
}

TEST(MessageCopyText, TitlesAreNotReadAsPlaceholders)
{
    ChatMessage message = withKind(MessageKind::eventCard);
    message.card = EventCard{.title = u"%1 %2"_s, .start = at(2026, 3, 3, 9, 0), .end = at(2026, 3, 3, 10, 0)};
    EXPECT_EQ(messageCopyText(message), u"%1 %2 · 3월 3일 09:00\u201310:00"_s);
}

TEST(ConversationTimeLabel, ClockTodayYesterdayOrDate)
{
    struct Case {
        const char *name;
        QDateTime time;
        QDateTime now;
        QString expected;
    };
    const QDateTime now = at(2026, 3, 5, 15, 0);
    const Case cases[] = {
        {"afternoon today", at(2026, 3, 5, 14, 7), now, u"오후 2:07"_s},
        {"half past midnight", at(2026, 3, 5, 0, 30), now, u"오전 12:30"_s},
        {"noon", at(2026, 3, 5, 12, 0), now, u"오후 12:00"_s},
        {"before noon", at(2026, 3, 5, 11, 59), now, u"오전 11:59"_s},
        {"later today than now", at(2026, 3, 5, 23, 0), now, u"오후 11:00"_s},
        {"a later day", at(2026, 3, 6, 9, 0), now, u"오전 9:00"_s},
        {"yesterday morning", at(2026, 3, 4, 0, 0), now, u"어제"_s},
        {"yesterday night", at(2026, 3, 4, 23, 59), now, u"어제"_s},
        {"two days ago", at(2026, 3, 3, 10, 0), now, u"3월 3일"_s},
        {"last year shows no year", at(2025, 12, 25, 10, 0), now, u"12월 25일"_s},
        {"calendar days, not 24 hours", at(2026, 3, 7, 23, 30), at(2026, 3, 8, 0, 10), u"어제"_s},
        {"over a daylight-saving change", at(2026, 3, 7, 12, 0), at(2026, 3, 9, 1, 0), u"3월 7일"_s},
        {"after a daylight-saving change", at(2026, 3, 8, 3, 0), at(2026, 3, 8, 10, 0), u"오전 3:00"_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(conversationTimeLabel(c.time, c.now), c.expected) << c.name;
}

TEST(AutoGroupName, JoinsUpToThreeNicknames)
{
    struct Case {
        const char *name;
        QStringList nicknames;
        QString expected;
    };
    const Case cases[] = {
        {"no names", {}, u"단체방"_s},
        {"only empty names", {u""_s, u""_s}, u"단체방"_s},
        {"one", {u"A"_s}, u"A"_s},
        {"empty names skipped", {u"A"_s, u""_s, u"B"_s}, u"A·B"_s},
        {"three", {u"A"_s, u"B"_s, u"C"_s}, u"A·B·C"_s},
        {"five", {u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s}, u"A·B·C 외 2명"_s},
        {"others counted after skipping empty", {u"A"_s, u""_s, u"B"_s, u"C"_s, u"D"_s}, u"A·B·C 외 1명"_s},
        {"placeholder-like nickname", {u"%1"_s, u"B"_s, u"C"_s, u"D"_s}, u"%1·B·C 외 1명"_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(autoGroupName(c.nicknames), c.expected) << c.name;
}

} // namespace
} // namespace velto
