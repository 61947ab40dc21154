#include "models/chat_records.h"

#include <gtest/gtest.h>

namespace velto {
namespace {

using namespace Qt::Literals::StringLiterals;

TEST(ConversationIsGroup, ByKindOrByMembers)
{
    struct Case {
        const char *name;
        QString kind;
        std::optional<QStringList> memberIds;
        bool expected;
    };
    const Case cases[] = {
        {"dm without member ids", ConversationKind::dm, std::nullopt, false},
        {"dm with two member ids", ConversationKind::dm, QStringList{u"a"_s, u"b"_s}, true},
        {"dm with one member id", ConversationKind::dm, QStringList{u"a"_s}, false},
        {"dm with an empty member list", ConversationKind::dm, QStringList{}, false},
        {"group without member ids", ConversationKind::group, std::nullopt, true},
        {"group with an empty member list", ConversationKind::group, QStringList{}, true},
        {"group with members", ConversationKind::group, QStringList{u"a"_s, u"b"_s, u"c"_s}, true},
    };
    for (const Case &c : cases) {
        const Conversation room{.kind = c.kind, .id = u"r"_s, .memberIds = c.memberIds, .otherId = u"x"_s};
        EXPECT_EQ(room.isGroup(), c.expected) << c.name;
    }
}

TEST(ConversationPreviewText, FollowsTheLastMessage)
{
    const QDateTime last(QDate(2026, 3, 5), QTime(14, 7));
    const Conversation group{.kind = ConversationKind::group,
                             .id = u"g"_s,
                             .memberIds = QStringList{u"a"_s, u"b"_s, u"c"_s},
                             .canSend = true,
                             .lastBody = u"안녕"_s,
                             .lastAt = last,
                             .lastSenderId = u"a"_s};
    Conversation dm = group;
    dm.kind = ConversationKind::dm;
    dm.memberIds.reset();
    dm.otherId = u"a"_s;

    const auto with = [](Conversation room, const QString &kind, bool deleted = false) {
        room.lastKind = kind;
        room.lastDeleted = deleted;
        return room;
    };
    Conversation empty = group;
    empty.lastAt.reset();

    struct Case {
        const char *name;
        Conversation room;
        std::optional<QString> sender;
        QString expected;
    };
    const Case cases[] = {
        {"group text from A", group, u"A"_s, u"A: 안녕"_s},
        {"group without a sender name", group, std::nullopt, u"안녕"_s},
        {"group with an empty sender name", group, u""_s, u"안녕"_s},
        {"one-to-one text", dm, u"A"_s, u"안녕"_s},
        {"no message yet, though a body is set", empty, u"A"_s, u"대화를 시작해 보세요"_s},
        {"deleted", with(group, MessageKind::text, true), u"A"_s, u"삭제된 메시지"_s},
        {"deleted card", with(dm, MessageKind::eventCard, true), u"A"_s, u"삭제된 메시지"_s},
        {"event card", with(group, MessageKind::eventCard), u"A"_s, u"일정 카드를 보냈어요"_s},
        {"plan", with(dm, MessageKind::plan), u"A"_s, u"약속을 제안했어요"_s},
        {"poll", with(group, MessageKind::poll), u"A"_s, u"투표를 올렸어요"_s},
        {"image", with(dm, MessageKind::image), u"A"_s, u"사진을 보냈어요"_s},
        {"unknown kind shows the body", with(dm, u"sticker"_s), u"A"_s, u"안녕"_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.room.previewText(c.sender), c.expected) << c.name;
}

} // namespace
} // namespace velto
