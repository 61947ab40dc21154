/*
 * Makes the content of the benchmark's chat room by arithmetic on each message's index, with no
 * randomness, so runs with the same count get the same room. seededRoom builds the members, the
 * messages and their first reactions. incomingAfter and reactionsAt derive later changes from that
 * room without altering it.
 */
#include "seeded_room.h"

#include <QDateTime>
#include <QTimeZone>

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace velto::bench {

namespace {

const QDateTime firstDay(QDate(2025, 1, 6), QTime(8, 0), QTimeZone("Asia/Seoul"));
constexpr int kMessagesPerDay = 60;
constexpr std::array<QStringView, 4> kSenders{u"me", u"ana", u"ben", u"cara"};

const std::array<QString, 6> kTexts{
    u"응"_s,
    u"오늘 저녁 뭐 먹을래?"_s,
    u"나 지금 출발했어, 이십 분 정도 걸릴 것 같아."_s,
    u"지난번에 말한 그 카페 기억나? 창가 자리가 넓고 조용해서 주말 오전에 책 읽기 좋더라. 다음에 같이 가자."_s,
    u"ㅋㅋㅋㅋ 진짜?"_s,
    u"회의가 길어져서 조금 늦을 것 같아. 먼저 들어가 있어 줄래? 도착하면 바로 연락할게. 미안해!"_s};

[[nodiscard]] QDateTime sentAt(qsizetype index)
{
    // Messages stand 12 minutes apart, so a day's 60 run from 08:00 to 19:48, and index 61 falls
    // on the second day at 08:12.
    return firstDay.addDays(index / kMessagesPerDay).addSecs(60 * (index % kMessagesPerDay) * 12);
}

[[nodiscard]] ChatMessage messageAt(qsizetype index)
{
    // Padding to five digits keeps the ids' text order equal to the room's order below 100,000
    // messages. The sender formula mixes short runs with exchanges: indexes 0 to 5 come from me,
    // ana, me, ben, ana, ben.
    ChatMessage message{.id = u"m%1"_s.arg(index, 5, 10, QLatin1Char('0')),
                        .senderId = kSenders.at((index / 3 + index % 2) % kSenders.size()).toString(),
                        .body = kTexts.at((index * 7) % kTexts.size()),
                        .createdAt = MicroDateTime(sentAt(index))};
    const QDateTime later = sentAt(index).addDays(3);
    // The first match wins: index 1226 fits both this test and the plan's, and becomes an event
    // card.
    if (index % 37 == 5) {
        message.kind = MessageKind::eventCard;
        message.card = EventCard{.title = u"저녁 약속 %1"_s.arg(index), .start = later, .end = later.addSecs(7200)};
    } else if (index % 53 == 7) {
        message.kind = MessageKind::plan;
        message.plan = PlanProposal{.title = u"주말 산책"_s, .start = later, .end = later.addSecs(3600)};
    } else if (index % 97 == 11) {
        message.deleted = true;
    }
    return message;
}

} // namespace

SeededRoom seededRoom(qsizetype messages)
{
    SeededRoom room{.id = u"room"_s};
    for (const auto sender : kSenders) {
        const QString id = sender.toString();
        room.members.append({.userId = id, .nickname = id == u"me"_s ? u"나"_s : id, .isMe = id == u"me"_s});
    }
    room.messages.reserve(messages);
    for (qsizetype index = 0; index < messages; ++index)
        room.messages.append(messageAt(index));
    // Messages 0, 9, 18 and so on get a like; a room of 500 has 56 of them.
    for (qsizetype index = 0; index < messages; index += 9)
        room.reactions.append(
            {.messageId = room.messages.at(index).id, .userId = u"ana"_s, .kind = ReactionKind::like});
    return room;
}

ChatMessage incomingAfter(const SeededRoom &room, qsizetype index)
{
    // The "new" prefix keeps these ids apart from the seeded "m" ones. Index 0 comes one minute
    // after the newest message, index 1 two minutes after.
    return ChatMessage{.id = u"new%1"_s.arg(index),
                       .senderId = u"ben"_s,
                       .body = kTexts.at(index % kTexts.size()),
                       .createdAt = MicroDateTime(sentAt(room.messages.size() - 1).addSecs(60 * (index + 1)))};
}

QList<MessageReaction> reactionsAt(const SeededRoom &room, int round)
{
    QList<MessageReaction> reactions = room.reactions;
    // Odd rounds add a heart and even ones return the seeded list, so successive rounds differ.
    // Round 1 marks the second newest message, round 2 drops that heart, round 3 marks the fourth
    // newest. Over many rounds the offset reaches 4, which takes a room of at least five messages.
    if (round % 2 == 1) {
        reactions.append({.messageId = room.messages.at(room.messages.size() - 1 - round % 5).id,
                          .userId = u"cara"_s,
                          .kind = ReactionKind::heart});
    }
    return reactions;
}

} // namespace velto::bench
