/*
 * Lets a RoomRows work over a room that the tests change in place, and records which rows it asks
 * its callback to make. Each step alters messages, members, counts, style or theme, calls
 * remade(), and compares the recorded ids and specs with what should have changed. One RoomRows
 * lives through a whole test and compares against its previous call, so the steps build on each
 * other and cannot be reordered freely.
 */
#include "screens/chat/room/room_rows.h"
#include "support/test_values.h"
#include "theme/app_theme.h"

#include <QHash>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

// The rows of a room's list across re-reads of its streams: which rows are worked out again, and
// that those show what a row worked out from scratch would.
namespace velto {
namespace {

using test::at;

class RoomRowsTest : public ::testing::Test
{
protected:
    // Gives six messages, m1 to m6, from 9:01 to 9:06 on one day. Odd ones are mine and even ones
    // are ana's, so the sender changes at every row.
    RoomRowsTest()
    {
        room.myId = u"me"_s;
        room.members = {GroupMember{.userId = u"me"_s, .nickname = u"나"_s, .isMe = true},
                        GroupMember{.userId = u"ana"_s, .nickname = u"아나"_s},
                        GroupMember{.userId = u"ben"_s, .nickname = u"벤"_s}};
        for (int index = 1; index <= 6; ++index)
            room.messages.append(text(u"m%1"_s.arg(index), index % 2 == 0 ? u"ana"_s : u"me"_s, index));
    }

    [[nodiscard]] static ChatMessage text(const QString &id, const QString &sender, int minute, int day = 7)
    {
        return {.id = id, .senderId = sender, .body = u"안녕"_s, .createdAt = at(2026, 3, day, 9, minute)};
    }

    // The ids of the rows worked out again for the room as it now is, in list order.
    QStringList remade()
    {
        // Only the list of ids starts over. specs keeps the latest spec of each row, so specOf()
        // also answers for rows that the last call left alone.
        made.clear();
        (void)rows.rowsOf(room, roomLook(room.style, false, *theme), theme);
        return made;
    }

    // The row must have been made at least once, as a missing id would read past the end of the
    // hash. The reference holds only until the next remade(), which may insert.
    [[nodiscard]] const MessageRowSpec &specOf(const QString &id) const { return specs.find(id).value(); }

    ChatRoom room;
    std::shared_ptr<const AppTheme> theme =
        std::make_shared<const AppTheme>(AppTheme::light(VeltoThemeChoice::morning, AppFont::gowunBatang));
    QStringList made;
    QHash<QString, MessageRowSpec> specs;
    // RoomRows calls this for each row it works out, which is what makes the two records above a
    // trace of its work. The item's widget is a bare QWidget because these tests look only at the
    // specs.
    RoomRows rows{true, u"산책 모임"_s, [this](const MessageRowSpec &spec, const std::shared_ptr<const AppTheme> &) {
                      made.append(spec.bubble.message.id);
                      specs.insert(spec.bubble.message.id, spec);
                      return KeyedItem(spec.bubble.message.id, spec,
                                       [](const MessageRowSpec &) { return new QWidget; });
                  }};
};

TEST_F(RoomRowsTest, AReReadOfTheRoomRemakesOnlyTheRowsWhoseMessageCountOrReactionsChanged)
{
    // m2 starts with a reaction so that a later step has one to take back.
    room.reactionsByMessage.insert(u"m2"_s, {{.messageId = u"m2"_s, .userId = u"me"_s, .kind = ReactionKind::like}});
    ASSERT_EQ(remade().size(), 6);

    struct Change {
        const char *what;
        std::function<void(ChatRoom &)> change;
        QStringList remade;
    };
    // Every change is applied on top of the ones before it, and the expected ids are the
    // difference from the previous entry alone.
    const QList<Change> changes{
        {"the same values read again", [](ChatRoom &) {}, {}},
        {"a reaction added and one taken back",
         [](ChatRoom &shown) {
             // The whole map is replaced: m2 loses its reaction and m4 gains one, so both rows are
             // due, in list order.
             shown.reactionsByMessage = {};
             shown.reactionsByMessage.insert(u"m4"_s,
                                             {{.messageId = u"m4"_s, .userId = u"ben"_s, .kind = ReactionKind::heart}});
         },
         {u"m2"_s, u"m4"_s}},
        {"a read mark", [](ChatRoom &shown) { shown.unreadCounts.insert(u"m5"_s, 1); }, {u"m5"_s}},
        {"a card added to my calendar", [](ChatRoom &shown) { shown.addedCards.insert(u"m6"_s); }, {u"m6"_s}},
        {"a message deleted", [](ChatRoom &shown) { shown.messages[2].deleted = true; }, {u"m3"_s}},
    };
    for (const Change &change : changes) {
        SCOPED_TRACE(change.what);
        change.change(room);
        EXPECT_EQ(remade(), change.remade);
    }
    // The ids alone would not show that the remade rows carry the new values, so the last spec of
    // each is checked too.
    EXPECT_EQ(specOf(u"m4"_s).reactions.size(), 1);
    EXPECT_TRUE(specOf(u"m2"_s).reactions.isEmpty());
    EXPECT_EQ(specOf(u"m5"_s).bubble.unread, 1);
    EXPECT_TRUE(specOf(u"m6"_s).bubble.added);
    EXPECT_TRUE(specOf(u"m3"_s).bubble.message.deleted);
}

TEST_F(RoomRowsTest, ANewOrLateMessageRegroupsOnlyTheRowsWhoseOlderNeighbourChanged)
{
    (void)remade();
    EXPECT_TRUE(specOf(u"m1"_s).dayLabel);
    EXPECT_EQ(specOf(u"m2"_s).sender, u"아나"_s);

    // The same sender goes on: no name, and the rows before stay as they are.
    room.messages.append(text(u"m7"_s, u"me"_s, 7));
    // A row depends on the message before it, not on the one after, so appending never touches m6.
    EXPECT_EQ(remade(), QStringList{u"m7"_s});
    room.messages.append(text(u"m8"_s, u"ben"_s, 8));
    EXPECT_EQ(remade(), QStringList{u"m8"_s});
    EXPECT_EQ(specOf(u"m8"_s).sender, u"벤"_s);
    EXPECT_FALSE(specOf(u"m8"_s).dayLabel);
    room.messages.append(text(u"m9"_s, u"ben"_s, 9));
    EXPECT_EQ(remade(), QStringList{u"m9"_s});
    EXPECT_FALSE(specOf(u"m9"_s).sender) << "the same sender goes on";
    // A new day labels the day and names the sender again.
    room.messages.append(text(u"m10"_s, u"ben"_s, 0, 8));
    EXPECT_EQ(remade(), QStringList{u"m10"_s});
    // m10 has the same sender as m9, but the new day starts a new group, and so the name appears
    // again.
    EXPECT_EQ(specOf(u"m10"_s).dayLabel, u"3월 8일 일요일"_s);
    EXPECT_EQ(specOf(u"m10"_s).sender, u"벤"_s);

    // A message arriving late between m8 and m9 takes m9's name away: m9 now follows ana.
    room.messages.insert(8, text(u"late"_s, u"ana"_s, 8));
    // Index 8 is the place of m9, right after m8 at index 7. m9 followed ben's own m8 and showed
    // no name; now it follows ana's message and gains 벤. m10 still follows m9 and stays as it is.
    EXPECT_EQ(remade(), (QStringList{u"late"_s, u"m9"_s}));
    EXPECT_EQ(specOf(u"m9"_s).sender, u"벤"_s);
    // And leaving again gives it back.
    room.messages.removeAt(8);
    // m9 follows m8 again, so its spec goes back to having no sender.
    EXPECT_EQ(remade(), QStringList{u"m9"_s});
    EXPECT_FALSE(specOf(u"m9"_s).sender);
    // Gone from the list, gone for good: coming back it is worked out anew.
    room.messages.removeAt(0);
    EXPECT_EQ(remade(), QStringList{u"m2"_s}) << "the oldest row labels its day";
    EXPECT_TRUE(specOf(u"m2"_s).dayLabel);
    room.messages.prepend(text(u"m1"_s, u"me"_s, 1));
    // m1 has the same values as before but is made anew, because its row was dropped when it left
    // the list. m2 is no longer the oldest and loses its day label.
    EXPECT_EQ(remade(), (QStringList{u"m1"_s, u"m2"_s}));
    EXPECT_FALSE(specOf(u"m2"_s).dayLabel);
}

TEST_F(RoomRowsTest, WhatEveryRowShowsRemakesThemAllAndMyEventsOnlyCardsAndPlans)
{
    // Index 3 is m4, the only message with a card, which runs from 18:00 to 20:00 on the 9th.
    room.messages[3].card = EventCard{.title = u"저녁"_s, .start = at(2026, 3, 9, 18), .end = at(2026, 3, 9, 20)};
    (void)remade();
    EXPECT_FALSE(specOf(u"m4"_s).bubble.cardConflict);

    room.myEvents = {
        Event{.id = u"e1"_s, .title = u"수업"_s, .startAt = at(2026, 3, 9, 19), .endAt = at(2026, 3, 9, 21)}};
    // The event from 19:00 to 21:00 overlaps the card between 19:00 and 20:00. Rows without a card
    // do not depend on my events and are kept.
    EXPECT_EQ(remade(), QStringList{u"m4"_s});
    EXPECT_TRUE(specOf(u"m4"_s).bubble.cardConflict);

    room.members[1].nickname = u"아나 킴"_s;
    // A changed nickname remakes every row, my own messages included, not just ana's.
    EXPECT_EQ(remade().size(), 6) << "a renamed member";
    EXPECT_EQ(specOf(u"m2"_s).sender, u"아나 킴"_s);
    room.members[1].readAt = MicroDateTime(at(2026, 3, 7, 10));
    EXPECT_TRUE(remade().isEmpty()) << "a member's read time shows only through the counts";

    room.style.mine = 0xFF336699;
    // remade() works the look out from room.style on each call, so the new colour reaches RoomRows
    // as a different look.
    EXPECT_EQ(remade().size(), 6) << "another chat look";
    theme = std::make_shared<const AppTheme>(AppTheme::dark(VeltoThemeChoice::morning, AppFont::gowunBatang));
    EXPECT_EQ(remade().size(), 6) << "another theme";
}

} // namespace
} // namespace velto
